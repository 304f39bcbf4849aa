#pragma once

// What nearly every view's .cpp file needs.
// IWYU pragma: begin_exports
#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "services/localization/localization_manager.h"
#include "ui/framework/view_builder_manager.h"
// IWYU pragma: end_exports

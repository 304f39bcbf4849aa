#pragma once

#include "engine/scene/component.h"

namespace Engine {
class ScrollView;
}

namespace Ui {

/// Puts a list at its top now, and again once its layout has settled. The owner is the id of the tween that does so.
void ScrollToTop(Engine::ScrollView& list, const Engine::Component& owner);

} // namespace Ui

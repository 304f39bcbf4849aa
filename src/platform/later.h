#pragma once

#include "engine/base/lifetime.h"

#include <functional>

namespace Platform {

/// How a stand-in answers: never inside the call that asked, and not at all once `owner` has expired.
void AnswerLater(Engine::Token owner, std::function<void()> answer, float delaySeconds = 0);

} // namespace Platform

/*
 * Runs a call from a routine after a delay in seconds, under its owner's token.
 */
#include "platform/later.h"

#include "engine/base/routine_runner.h"

namespace Platform {
namespace {

Engine::Routine CallAfter(float delaySeconds, std::function<void()> call) {
    // The yield precedes the call even at the default delay of 0.
    co_yield Engine::WaitForSeconds{delaySeconds};
    call();
}

} // namespace

void AnswerLater(Engine::Token owner, std::function<void()> answer, float delaySeconds) {
    Engine::RoutineRunner::Start(std::move(owner), CallAfter(delaySeconds, std::move(answer)));
}

} // namespace Platform

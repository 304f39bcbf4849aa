/*
 * Holds what the sign-in providers share: a sign-out that clears the state before announcing it,
 * and a wait that suspends a routine until an answer or the time limit ends the request.
 */
#include "services/social/base_social_provider.h"

#include "engine/base/time.h"

namespace AppSystems {

void BaseSocialProvider::SignOut(std::string_view message) {
    _authorized = false;
    _userId.clear();
    _logger.Debug(message);
    FireAuthorizedChangedEvent();
}

Engine::Routine BaseSocialProvider::WaitForAnswer(std::function<void()> eachFrame) {
    for (float waited = 0; !_request.HasEnded(); waited += Engine::Time::UnscaledDeltaTime()) {
        if (_patienceSeconds && waited >= *_patienceSeconds) {
            _logger.Warning("No answer in {seconds} s", *_patienceSeconds);
            // Closes the request, so that an answer arriving after the timeout is dropped.
            _request.End();
            co_return;
        }
        co_yield Engine::NextFrame;
        if (eachFrame) {
            eachFrame();
        }
    }
}

} // namespace AppSystems

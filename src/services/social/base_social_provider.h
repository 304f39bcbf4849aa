#pragma once

#include "core/events/game_event.h"
#include "core/logging/logger.h"
#include "definitions/common_defs.h"
#include "engine/base/routine.h"

namespace AppSystems {

/// The player's sign-in to one social service.
class BaseSocialProvider {
public:
    virtual ~BaseSocialProvider() = default;

    virtual Definitions::PlatformType Platform() const = 0;
    virtual Engine::Routine Init() = 0;
    virtual Engine::Routine Authorize() = 0;
    virtual void Deauthorize() = 0;
    virtual void Uninit() {}
    virtual bool AlwaysAuthorizeOnStart() const { return false; }

    /// A service that has not answered in that time is taken to have refused. Without one, waits have no end.
    void SetPatience(std::optional<float> seconds) { _patienceSeconds = seconds; }

    bool Initialized() const { return _initialized; }
    bool Authorized() const { return _authorized; }
    const std::string& UserId() const { return _userId; }
    const std::string& Name() const { return _name; }

    /// At the end of every attempt to sign in, and of every sign-out.
    Core::GameEvent<bool> OnAuthorizationStateChanged;

protected:
    explicit BaseSocialProvider(Core::Logger logger) : _logger(std::move(logger)) {}

    void FireAuthorizedChangedEvent() const { OnAuthorizationStateChanged.Invoke(_authorized); }
    /// Forgets the user's id, logs `message` and announces the change.
    void SignOut(std::string_view message);

    /// Wraps a possible answer to a request. `WaitForAnswer` waits for the first to come; later ones are dropped.
    template <typename Callback>
    auto Answer(Callback callback) {
        if (_request.HasEnded()) {
            _request.Renew();
        }
        return _request.Guard([this, callback = std::move(callback)](const auto&... values) {
            callback(values...);
            _request.End();
        });
    }
    /// `eachFrame` is for a service that has to be polled.
    Engine::Routine WaitForAnswer(std::function<void()> eachFrame = {});

    Core::Logger _logger;
    bool _initialized = false;
    bool _authorized = false;
    std::string _userId;
    std::string _name;

private:
    std::optional<float> _patienceSeconds;
    Engine::Lifetime _request;
};

} // namespace AppSystems

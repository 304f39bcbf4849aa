#pragma once

#include "brevanto/sdk_settings.h"
#include "brevanto/support/tasks.h"

namespace Brevanto {

enum class ResultVersionValidation { CorrectVersion, IncorrectVersion, NetworkError, InternalError };

/// Asks the publisher whether this version of the application is still accepted.
class ForceAppUpdater {
public:
    using Callback = std::function<void(ResultVersionValidation)>;

    static constexpr const char* ValidationApi = "api/v1/validate";

    ForceAppUpdater(const BrevantoSDKSettings& settings, ApplicationIdentity application);

    /// The callback is called once, within five seconds, unless the updater goes first.
    void Validate(Callback callback);

    std::string GetPostData() const;

private:
    Engine::Routine SendRequest(Callback callback) const;

    /// The one address, or none.
    std::vector<std::string> _serverAddress;
    ApplicationIdentity _application;
    Tasks _tasks;
};

} // namespace Brevanto

#pragma once

#include "brevanto/sdk_settings.h"
#include "brevanto/support/tasks.h"
#include "engine/system/web_request.h"

namespace Brevanto {

enum class ResultVersionValidation { CorrectVersion, IncorrectVersion, NetworkError, InternalError };

using ValidationCallback = std::function<void(ResultVersionValidation)>;

/// What the update service is told.
struct RequestModel {
    std::string GetPostRequestBody() const;

    ApplicationIdentity Application;
};

namespace JsonContentWebRequest {
Engine::WebRequestOptions CreatePostRequest(std::string address, std::string postData, std::chrono::seconds timeout);
}

/// One exchange with the update service.
class ProcessServerValidationRequest {
public:
    static constexpr const char* ValidationApi = "api/v1/validate";

    ProcessServerValidationRequest(RequestModel request, std::string serverAddress)
        : _requestModel(std::move(request)), _serverAddress(std::move(serverAddress)) {}

    Engine::Routine SendRequest(ValidationCallback callback) const;
    Engine::WebRequestOptions CreateWebRequest() const;
    std::string GetPostData() const { return _requestModel.GetPostRequestBody(); }
    /// Throws when no address is set.
    std::string GetAddress() const;

private:
    RequestModel _requestModel;
    std::string _serverAddress;
};

/// Asks the publisher whether this version of the application is still accepted.
class ForceAppUpdater {
public:
    ForceAppUpdater(const BrevantoSDKSettings& settings, ApplicationIdentity application)
        : _request({std::move(application)}, settings.UpdateService) {}

    /// The callback is called once, within five seconds, unless the updater goes first.
    void Validate(ValidationCallback callback) { _tasks.Run(_request.SendRequest(std::move(callback))); }

private:
    ProcessServerValidationRequest _request;
    Tasks _tasks;
};

} // namespace Brevanto

#include "brevanto/tools/force_app_updater.h"

#include "brevanto/events/event_data.h"
#include "brevanto/network/web_helper.h"
#include "engine/base/log.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace Brevanto {
namespace {

using enum ResultVersionValidation;

ResultVersionValidation Logged(ResultVersionValidation result, const std::string& text) {
    Engine::Log::Info("[AppVersionValidation] " + text);
    return result;
}

ResultVersionValidation Judge(const Engine::WebResponse& response) {
    Engine::Log::Info("[AppVersionValidation] Reply: " + response.Body);
    if (response.Result == Engine::WebResult::ConnectionError) {
        return Logged(NetworkError, "NetworkError: " + response.Error);
    }
    if (response.Result != Engine::WebResult::Success) {
        return Logged(InternalError, "HttpError: " + response.Error);
    }
    if (response.Body == "undefined bundle id") {
        return Logged(InternalError, "Incorrect bundle id");
    }
    const std::string answer = boost::trim_copy(response.Body);
    if (boost::iequals(answer, "true")) {
        return Logged(CorrectVersion, "Version correct");
    }
    return boost::iequals(answer, "false") ? Logged(IncorrectVersion, "incorrect version")
                                           : Logged(InternalError, "Unexpected reply");
}

} // namespace

ForceAppUpdater::ForceAppUpdater(const BrevantoSDKSettings& settings, ApplicationIdentity application)
    : _serverAddress(ServiceAddresses{settings.UpdateService}.InOrder()), _application(std::move(application)) {}

void ForceAppUpdater::Validate(Callback callback) {
    _tasks.Run(SendRequest(std::move(callback)));
}

std::string ForceAppUpdater::GetPostData() const {
    return EventData(
               Values{{"bundleID", _application.BundleId}, {"platform", "android"}, {"version", _application.Version}})
        .ToJson();
}

Engine::Routine ForceAppUpdater::SendRequest(Callback callback) const {
    Engine::Log::Info("[AppVersionValidation] Try validate with data: " + GetPostData());
    ResultVersionValidation result = InternalError;
    try {
        if (_serverAddress.empty()) {
            throw Engine::InvalidOperationException("no address is set");
        }
        const Request request({.Method = "POST",
                               .Url = _serverAddress.front() + ValidationApi,
                               .Headers = {{"Content-Type", "application/json"}},
                               .Body = GetPostData(),
                               .Timeout = std::chrono::seconds(5)});
        co_yield request.Completion();
        result = Judge(request.Response());
    } catch (const std::exception& error) {
        Logged(result, fmt::format("Failed send request (internal error) {}", error.what()));
    }
    callback(result);
}

} // namespace Brevanto

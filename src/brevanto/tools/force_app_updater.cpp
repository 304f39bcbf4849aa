/*
 * Asks the update service whether this version of the application is accepted. The bundle id,
 * platform and version are posted as JSON, and the reply is reduced to one of four results, which
 * goes to the callback. Failures of any step before the callback that throw a std::exception
 * become InternalError.
 */
#include "brevanto/tools/force_app_updater.h"

#include "brevanto/events/event_data.h"
#include "brevanto/network/web_helper.h"
#include "engine/base/log.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace Brevanto {
namespace {

using enum ResultVersionValidation;

// Hands the result back so that a verdict can be logged and returned in one expression.
ResultVersionValidation Logged(ResultVersionValidation result, const std::string& text) {
    Engine::Log::Info("[AppVersionValidation] " + text);
    return result;
}

// The transport is judged before the body, because a failed exchange has no answer to read. The
// bundle id message must match exactly, whereas the answer is trimmed and compared without regard
// to case: " TRUE\n" gives CorrectVersion, and an empty body gives InternalError.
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

std::string RequestModel::GetPostRequestBody() const {
    const Values members{{"bundleID", Application.BundleId}, {"platform", "android"}, {"version", Application.Version}};
    return EventData(members).ToJson();
}

Engine::WebRequestOptions JsonContentWebRequest::CreatePostRequest(std::string address, std::string postData,
                                                                   std::chrono::seconds timeout) {
    return {.Method = "POST",
            .Url = std::move(address),
            .Headers = {{"Content-Type", "application/json"}},
            .Body = std::move(postData),
            .Timeout = timeout};
}

std::string ProcessServerValidationRequest::GetAddress() const {
    // Without this check the list below would be empty and front() undefined.
    if (_serverAddress.empty()) {
        throw Engine::InvalidOperationException("no address is set");
    }
    // Passing through ServiceAddresses gives the address its closing slash, so the path can simply
    // be appended.
    return ServiceAddresses{_serverAddress}.InOrder().front() + ValidationApi;
}

Engine::WebRequestOptions ProcessServerValidationRequest::CreateWebRequest() const {
    Engine::Log::Info("[AppVersionValidation] Try validate with data: " + GetPostData());
    return JsonContentWebRequest::CreatePostRequest(GetAddress(), GetPostData(), std::chrono::seconds(5));
}

// The routine reads members while it runs, so this object must outlive it. ForceAppUpdater
// declares its tasks after the request, and they are therefore destroyed first.
Engine::Routine ProcessServerValidationRequest::SendRequest(ValidationCallback callback) const {
    ResultVersionValidation result = InternalError;
    try {
        const Request request(CreateWebRequest());
        co_yield request.Completion();
        result = Judge(request.Response());
    } catch (const std::exception& error) {
        Logged(result, fmt::format("Failed send request (internal error) {}", error.what()));
    }
    // Outside the try block, so an exception from the callback is not taken for a failed request
    // and cannot lead to a second call.
    callback(result);
}

} // namespace Brevanto

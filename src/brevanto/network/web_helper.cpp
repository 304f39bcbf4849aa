/*
 * Builds the options of the HTTP requests to the service, and turns the outcome of a running
 * request into a response or an exception. A routine constructs a Request from the options, yields
 * its Completion and only then asks for GetResult. FindAnsweringAddress takes the same steps to
 * probe a list of addresses. The builders share Identified for the headers, and Get adds the
 * time-out of GET requests.
 */
#include "brevanto/network/web_helper.h"

#include "brevanto/events/event_data.h"
#include "brevanto/support/logger.h"

namespace Brevanto {

using Engine::WebRequestOptions;
using Engine::WebResponse;

// Sender searches this text for the refused ids, so the body has to stay in the message.
ScenicWebRequestException::ScenicWebRequestException(const WebResponse& response)
    : Exception(response.Body.empty() ? response.Error : response.Error + "\n" + response.Body), Response(response) {}

Engine::WaitUntil Request::Completion() const {
    // The condition refers to this object, so the request must live until the wait ends; a local
    // variable of the awaiting coroutine does.
    return {[this] { return _request.IsDone(); }};
}

bool Request::IsError() const {
    const bool failed = Response().Result != Engine::WebResult::Success;
    if (failed) {
        Logger::LogWarning("ScenicWebRequestResultExtensions Error: {} {} {}", Response().Code, Response().Error, _url);
    }
    return failed;
}

const WebResponse& Request::GetResult() const {
    constexpr int NotAuthorized = 401;
    if (!IsError()) {
        return Response();
    }
    if (Response().Code == NotAuthorized) {
        throw ScenicWebRequestNotAuthorizedException();
    }
    // A time-out is recognised by this lower-case word in the error text; any other wording ends
    // in ScenicWebRequestException.
    if (Response().Error.find("timeout") != std::string::npos) {
        Engine::Log::Warning("ScenicWebRequestAsyncOperationAwaiter: Request timeout.");
        throw TimeoutException();
    }
    throw ScenicWebRequestException(Response());
}

// The list comes by value, as the routine runs on after the call. The string behind found must
// outlive the routine and keeps its content if nothing answers, so it has to be empty beforehand
// for the caller to tell.
Engine::Routine FindAnsweringAddress(std::vector<std::string> addresses, std::chrono::seconds timeout,
                                     std::string* found) {
    for (const std::string& address : addresses) {
        try {
            const Request request({.Url = address, .Timeout = timeout});
            co_yield request.Completion();
            // Called for its exceptions alone. TimeoutException has to be caught ahead of its base
            // class, or its own handler would not be reached.
            request.GetResult();
            *found = address;
            co_return;
        } catch (const TimeoutException& error) {
            Engine::Log::Warning(error.what());
        } catch (const Engine::Exception& error) {
            Engine::Log::Error(error.what());
        }
    }
}

std::string EscapePathSegment(const std::string& id) {
    // Dots need no escaping, but a segment of them alone would climb the path.
    if (id == "." || id == "..") {
        return id == "." ? "%2E" : "%2E%2E";
    }
    return Engine::WebRequest::EscapeUrl(id);
}

WebHelper::WebHelper(std::string uri, Token token, std::chrono::seconds timeout, std::string proxyUri)
    : _uri(std::move(uri)), _proxyUri(std::move(proxyUri)), _token(std::move(token)), _timeout(timeout) {}

std::vector<std::pair<std::string, std::string>> WebHelper::VersionHeaders() {
    // The result is BrevantoSDK_1.0.10, which goes into both headers.
    const std::string version = std::string(UserAgentPrefix) + SdkVersion;
    return {{"sdk_version", version}, {"user-agent", version}};
}

WebRequestOptions WebHelper::CreatePostRequest(const std::string& target, std::string json) const {
    WebRequestOptions request = Identified(Uri() + target);
    // Logged here because json is moved into the body below.
    Logger::LogVerbose("Requesting {} with json {}", request.Url, json);
    request.Method = "POST";
    request.Body = std::move(json);
    request.Timeout = _timeout;
    return request;
}

WebRequestOptions WebHelper::CreatePostRequest(const std::string& target, const EventData& data) const {
    return CreatePostRequest(target, data.ToJson());
}

WebRequestOptions WebHelper::CreateGetRequest(const std::string& target, const EventData& data,
                                              const std::string& blocksHash) const {
    WebRequestOptions request = Get(Uri() + target + data.ToGetQuery());
    if (!blocksHash.empty()) {
        request.Headers.emplace_back("CacheTag", blocksHash);
    }
    return request;
}

WebRequestOptions WebHelper::CreateGetQueryRequest(const std::string& target, const EventData& data) const {
    return Get(_uri + target + data.ToGetQuery());
}

WebRequestOptions WebHelper::CreateGetRequest(const std::string& target, std::string json) const {
    WebRequestOptions request = Get(_uri + target);
    request.Body = std::move(json);
    return request;
}

WebRequestOptions WebHelper::Identified(std::string url) const {
    WebRequestOptions request{.Url = std::move(url), .Headers = VersionHeaders()};
    // Puts these two ahead of the version headers; the time-out is left to the callers.
    request.Headers.insert(request.Headers.begin(),
                           {{"Content-Type", "application/json; charset=UTF-8"}, {"token", _token.ToString()}});
    return request;
}

WebRequestOptions WebHelper::Get(std::string url) const {
    // The log has to come before url is moved away.
    Logger::LogVerbose("Requesting {}", url);
    WebRequestOptions request = Identified(std::move(url));
    request.Timeout = GetTimeout;
    return request;
}

} // namespace Brevanto

#pragma once

#include "brevanto/support/digests.h"
#include "engine/base/exception.h"
#include "engine/base/routine.h"
#include "engine/system/web_request.h"

namespace Brevanto {

class EventData;

inline constexpr const char* SdkVersion = "1.0.10";

/// The service answered with an error, or could not be reached.
class ScenicWebRequestException : public Engine::Exception {
public:
    explicit ScenicWebRequestException(const Engine::WebResponse& response);

    Engine::WebResponse Response;
};

class ScenicWebRequestNotAuthorizedException : public Engine::Exception {
public:
    ScenicWebRequestNotAuthorizedException() : Exception("The request was not authorised") {}
};

class TimeoutException : public Engine::Exception {
public:
    TimeoutException() : Exception("Request timeout.") {}
};

/// A request under way, as a routine awaits it: `co_yield request.Completion();`, then `GetResult()`.
class Request {
public:
    explicit Request(const Engine::WebRequestOptions& options) : _url(options.Url), _request(options) {}

    Engine::WaitUntil Completion() const;
    const Engine::WebResponse& Response() const { return _request.Response(); }
    const std::string& Url() const { return _url; }

    /// Also logs the failure.
    bool IsError() const;
    /// Throws one of the three exceptions above for a request that failed.
    const Engine::WebResponse& GetResult() const;

private:
    std::string _url;
    Engine::WebRequest _request;
};

/// Sends a plain GET to each address in turn; `found` gets the first that answers without an error.
Engine::Routine FindAnsweringAddress(std::vector<std::string> addresses, std::chrono::seconds timeout,
                                     std::string* found);

/// An id from a reply, made safe to stand as one segment of a path.
std::string EscapePathSegment(const std::string& id);

/// Builds the requests to one of the publisher's services. Addresses end with a slash.
class WebHelper {
public:
    static constexpr const char* UserAgentPrefix = "BrevantoSDK_";
    static constexpr std::chrono::seconds GetTimeout{10};

    WebHelper(std::string uri, Token token, std::chrono::seconds timeout, std::string proxyUri = {});

    static std::vector<std::pair<std::string, std::string>> VersionHeaders();

    const std::string& Uri() const { return UseProxy && !_proxyUri.empty() ? _proxyUri : _uri; }
    void SetUri(std::string uri) { _uri = std::move(uri); }

    Engine::WebRequestOptions CreatePostRequest(const std::string& target, std::string json) const;
    Engine::WebRequestOptions CreatePostRequest(const std::string& target, const EventData& data) const;
    Engine::WebRequestOptions CreateGetRequest(const std::string& target, const EventData& data,
                                               const std::string& blocksHash) const;
    /// These two never go to the proxy.
    Engine::WebRequestOptions CreateGetQueryRequest(const std::string& target, const EventData& data) const;
    Engine::WebRequestOptions CreateGetRequest(const std::string& target, std::string json) const;

    bool UseProxy = false;

private:
    Engine::WebRequestOptions Identified(std::string url) const;
    Engine::WebRequestOptions Get(std::string url) const;

    std::string _uri;
    std::string _proxyUri;
    Token _token;
    std::chrono::seconds _timeout;
};

} // namespace Brevanto

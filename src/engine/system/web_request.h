#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What to send.
struct WebRequestOptions {
    std::string Method = "GET";
    /// Only http and https are spoken. Certificates are always verified, and redirects are not followed.
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::optional<std::string> Body;
    /// Real time for the whole exchange; zero for no limit.
    std::chrono::milliseconds Timeout{0};
};

enum class WebResult {
    InProgress,
    Success,
    /// No whole answer came: no connection, a bad certificate, a time-out, a broken transfer, an abort.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
    /// The answer could not be decoded, or was too large to keep.
    DataProcessingError,
};

struct WebResponse {
    WebResult Result = WebResult::InProgress;
    /// The HTTP status; 0 when none came.
    long Code = 0;
    /// Empty on success; "Request timeout" after a time-out.
    std::string Error;
    std::string Body;
    /// By name in lower case.
    std::map<std::string, std::string> Headers;
};

/// One HTTP exchange. It starts when constructed, advances with the engine's frames without blocking them, and is
/// aborted when destroyed, so that its callback cannot outlive its owner.
class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    /// `onCompleted` runs in a later frame, once, and may destroy the request. An invalid header throws.
    explicit WebRequest(const WebRequestOptions& options, Callback onCompleted = {});
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const { return _response.Result != WebResult::InProgress; }
    const WebResponse& Response() const { return _response; }
    /// Ends an open request as a connection error, without calling back.
    void Abort();

    /// Advances every open request and completes the finished ones. The runtime calls it once per frame.
    static void UpdateAll();
    static bool AnyOpen();
    /// Percent-encodes everything but letters, digits and "-._~".
    static std::string EscapeUrl(std::string_view text);

private:
    struct Transfer;

    void Complete(int curlCode);

    WebResponse _response;
    Callback _onCompleted;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace Engine

/*
 * Runs HTTP transfers on a single libcurl multi handle that is advanced by polling, so no thread
 * of its own is needed here. Constructing a request configures an easy handle and adds it to the
 * multi handle; each update moves the transfers along, collects the finished ones and finds the
 * request behind each through its private pointer. Completion copies out what the handle knows,
 * frees it, sorts the outcome into a result and calls back last. Dropping the transfer at any
 * point takes it off the multi handle, which is how aborting and destroying work.
 */
#include "engine/system/web_request.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <utility>

#include "engine/base/exception.h"

namespace Engine {
namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB, counted after decompression.
constexpr size_t MaxBodyBytes = size_t{64} << 20;
constexpr long FirstErrorStatus = 400;

/// libcurl's state for the process, set up by the first request.
struct Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    ~Client() { curl_multi_cleanup(Multi); }

    CURLM* Multi = nullptr;
};

CURLM* Multi() {
    static const Client client;
    return client.Multi;
}

// Lets UpdateAll return without setting up libcurl when no transfer exists.
int OpenTransfers = 0;

size_t AppendToBody(char* bytes, size_t /*itemSize*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes) {
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // Complete reports as a DataProcessingError.
        return 0;
    }
    body.append(bytes, count);
    return count;
}

std::string HeaderLine(const std::string& name, const std::string& value) {
    // libcurl sends a header without a value only when written "Name;". With "Name:" it would
    // leave the header out.
    const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
    // The length of 3 keeps the zero byte in the set. A line break would begin another header, and
    // a zero byte would cut the line short at c_str().
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw Exception("The header {:?} holds a line break", name);
    }
    return line;
}

std::map<std::string, std::string> ReadHeaders(CURL* easy) {
    std::map<std::string, std::string> headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // When a name is repeated, the last value wins.
        headers[name] = header->value;
    }
    return headers;
}

} // namespace

struct WebRequest::Transfer {
    Transfer() { ++OpenTransfers; }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list must
        // outlive the handle that points to it.
        curl_multi_remove_handle(Owner, Easy);
        curl_easy_cleanup(Easy);
        curl_slist_free_all(Headers);
        --OpenTransfers;
    }

    // Must stay above Easy: members are initialised in this order, and Multi() runs libcurl's
    // global set-up on first use.
    CURLM* Owner = Multi();
    CURL* Easy = curl_easy_init();
    curl_slist* Headers = nullptr;
};

WebRequest::WebRequest(const WebRequestOptions& options, Callback onCompleted)
    : _onCompleted(std::move(onCompleted)), _transfer(std::make_unique<Transfer>()) {
    for (const auto& [name, value] : options.Headers) {
        _transfer->Headers = curl_slist_append(_transfer->Headers, HeaderLine(name, value).c_str());
    }
    CURL* easy = _transfer->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, options.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, options.Method.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->Headers);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.Timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name look-up, and the frame with it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    // This pointer and the one below lead into this object, so it must stay at one address while
    // the transfer is open.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response.Body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // The usual way to name other authorities than the system's, which the library itself does not look at.
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
    }
    if (options.Body) {
        // The size must come before the copy, which otherwise stops at the first zero byte in the
        // body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.Body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.Body->data());
    }
    if (const CURLMcode error = curl_multi_add_handle(Multi(), easy); error != CURLM_OK) {
        throw Exception("The request could not start: {}", curl_multi_strerror(error));
    }
}

WebRequest::~WebRequest() = default;

void WebRequest::Abort() {
    if (IsDone()) {
        return;
    }
    _transfer.reset();
    _response.Result = WebResult::ConnectionError;
    _response.Error = "Request aborted";
}

void WebRequest::Complete(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // The status and headers live in the easy handle, so both are read before the reset frees it.
    curl_easy_getinfo(_transfer->Easy, CURLINFO_RESPONSE_CODE, &_response.Code);
    _response.Headers = ReadHeaders(_transfer->Easy);
    _transfer.reset();

    if (code != CURLE_OK) {
        const bool badData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
        _response.Result = badData ? WebResult::DataProcessingError : WebResult::ConnectionError;
        _response.Error = code == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curl_easy_strerror(code);
    } else if (_response.Code >= FirstErrorStatus) {
        _response.Result = WebResult::ProtocolError;
        _response.Error = fmt::format("HTTP status {}", _response.Code);
    } else {
        _response.Result = WebResult::Success;
    }
    // Both on the stack, since the callback may destroy this request.
    if (const Callback onCompleted = std::exchange(_onCompleted, {})) {
        onCompleted(WebResponse(_response));
    }
}

void WebRequest::UpdateAll() {
    if (!AnyOpen()) {
        return;
    }
    int count = 0;
    curl_multi_perform(Multi(), &count);
    // A callback may start or destroy requests inside this loop. Removing a handle also discards
    // its waiting message, so no message leads to a destroyed request.
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        request->Complete(message->data.result);
    }
}

bool WebRequest::AnyOpen() {
    return OpenTransfers > 0;
}

std::string WebRequest::EscapeUrl(std::string_view text) {
    // libcurl takes a length of 0 to mean "measure it yourself", which a view without a terminator
    // cannot support.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

} // namespace Engine

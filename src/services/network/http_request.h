#pragma once

#include "engine/base/routine.h"
#include "engine/system/web_request.h"

namespace AppSystems {

/// A POST of raw bytes to a game back end. Failures end up in its fields; nothing is thrown.
class HttpRequest {
public:
    HttpRequest(std::string uri, std::string contentType);

    /// Sends the bytes and waits for the answer. Stopping the routine aborts the request.
    Engine::Routine Execute(std::string data = {});

    /// The status was 200 and the whole body arrived.
    bool Success() const;
    const std::string& Uri() const { return _uri; }
    /// 0 before a response.
    long ResponseCode() const { return _response.Code; }
    const std::string& ResponseError() const { return _response.Error; }
    /// Empty after an error.
    const std::string& ResponseText() const { return _response.Body; }
    const std::string& ResponseData() const { return _response.Body; }

private:
    std::string _uri;
    std::string _contentType;
    Engine::WebResponse _response;
};

} // namespace AppSystems

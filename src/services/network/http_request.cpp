/*
 * Posts a body, polls once a frame until the request is done, then keeps the response for the
 * accessors to read.
 */
#include "services/network/http_request.h"

namespace AppSystems {

HttpRequest::HttpRequest(std::string uri, std::string contentType)
    : _uri(std::move(uri)), _contentType(std::move(contentType)) {}

Engine::Routine HttpRequest::Execute(std::string data) {
    const Engine::WebRequest request(
        {.Method = "POST", .Url = _uri, .Headers = {{"Content-Type", _contentType}}, .Body = std::move(data)});
    while (!request.IsDone()) {
        co_yield Engine::NextFrame;
    }
    _response = request.Response();
    // A transfer that broke off may have left part of a body, which callers must not take for an
    // answer.
    if (_response.Result != Engine::WebResult::Success) {
        _response.Body.clear();
    }
}

bool HttpRequest::Success() const {
    return _response.Code == 200 && _response.Result == Engine::WebResult::Success;
}

} // namespace AppSystems

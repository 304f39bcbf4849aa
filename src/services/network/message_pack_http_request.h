#pragma once

#include "core/serialization/serializer.h"
#include "engine/base/log.h"
#include "services/network/http_request.h"
#include "services/network/message_pack_codec.h"

namespace AppSystems {

/// Sends a record to a game back end and reads the record that it answers with. Both must be `NERILO_SERIALIZABLE`.
template <typename TRequest, typename TResponse>
class MessagePackHttpRequest {
public:
    explicit MessagePackHttpRequest(std::string uri) : _httpRequest(std::move(uri), "application/x-msgpack") {}

    /// A failed exchange logs a warning and leaves the response as it was; an answer that cannot be decoded throws.
    Engine::Routine Execute(TRequest requestData) {
        const Core::DefaultSerializer serializer;
        co_yield _httpRequest.Execute(MessagePackCodec::Encode(serializer.SerializeString(requestData)));
        if (Success()) {
            _response = serializer.DeserializeString<TResponse>(MessagePackCodec::Decode(_httpRequest.ResponseData()));
        } else {
            Engine::Log::Warning(fmt::format("Unable to request {0} response: error {1} with code {2}",
                                             _httpRequest.Uri(), _httpRequest.ResponseError(),
                                             _httpRequest.ResponseCode()));
        }
    }

    bool Success() const { return _httpRequest.Success(); }
    /// Null until a request has succeeded.
    const TResponse* Response() const { return _response.get(); }

private:
    HttpRequest _httpRequest;
    std::unique_ptr<TResponse> _response;
};

} // namespace AppSystems

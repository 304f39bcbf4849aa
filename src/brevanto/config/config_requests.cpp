#include "brevanto/config/config_requests.h"

#include "brevanto/support/logger.h"
#include "engine/assets/data_node.h"

namespace Brevanto {

Engine::Routine ConfigRequest::ExecuteAsync(EventData query, Text* reply) const {
    constexpr int NotFound = 404;
    try {
        const Request request(
            _configWebHelper.CreateGetRequest("node/" + EscapePathSegment(_nodeId) + "/config", query, _blocksHash));
        co_yield request.Completion();
        *reply = request.GetResult().Body;
        Logger::LogVerbose("Config found");
    } catch (const ScenicWebRequestException& error) {
        if (error.Response.Code == NotFound) {
            Logger::LogVerbose("Config not found");
        } else {
            Logger::LogError("Error: {}, Response: {}", error.Response.Error, error.Response.Body);
        }
    } catch (const TimeoutException& error) {
        Logger::LogWarning("Error: {}", error.what());
    } catch (const std::exception& error) {
        Logger::LogError("{}", error.what());
    }
}

Engine::Routine ConfigInfoRequest::ExecuteAsync(const WebHelper* webHelper, const AppKnowledge* knowledge,
                                                std::string* layer) {
    const EventData query = EventData(*knowledge).BundleId().BrevantoId().BundleVersion();
    const Request request(webHelper->CreateGetQueryRequest("config_info", query));
    co_yield request.Completion();
    const Engine::WebResponse& response = request.Response();
    if (request.IsError()) {
        Logger::LogError("Error: {}, Response: {} url: {}", response.Error, response.Body, request.Url());
        *layer = response.Body;
    } else {
        try {
            if (const auto named = Engine::DataNode::Parse(response.Body, "the config info").Find("layer")) {
                *layer = Value(*named).Text();
            }
        } catch (const std::exception& error) {
            // Logged, and the layer keeps its safe default: it only decides how long the start waits for attribution.
            Logger::LogError("{}", error.what());
        }
    }
}

} // namespace Brevanto

#pragma once

#include "brevanto/events/event_data.h"
#include "brevanto/network/web_helper.h"

namespace Brevanto {

/// One attempt to fetch a node's configuration.
class ConfigRequest {
public:
    /// `blocksHash` is the cache tag of the text that the device has; empty without one.
    ConfigRequest(const WebHelper& configWebHelper, std::string nodeId, std::string blocksHash)
        : _configWebHelper(configWebHelper), _nodeId(std::move(nodeId)), _blocksHash(std::move(blocksHash)) {}

    /// `reply` stays empty when the request fails.
    Engine::Routine ExecuteAsync(EventData query, Text* reply) const;

private:
    const WebHelper& _configWebHelper;
    std::string _nodeId;
    std::string _blocksHash;
};

/// Asks which attribution layer applies to this install.
class ConfigInfoRequest {
public:
    /// The body of an error reply counts as the layer; a reply that cannot be read gives none.
    static Engine::Routine ExecuteAsync(const WebHelper* webHelper, const AppKnowledge* knowledge, std::string* layer);
};

} // namespace Brevanto

#pragma once

#include "brevanto/events/event_data.h"
#include "brevanto/network/web_helper.h"
#include "engine/base/event.h"

#include <filesystem>

namespace Brevanto {

/// What to use when the configuration cannot be fetched.
struct ConfigFallbacks {
    bool UseDefaultConfig = false;
    bool UseLastSavedConfig = false;
    std::string DefaultConfig;
};

/// The remote configuration: downloaded, or confirmed by its cache tag, or else taken from a fallback.
class ConfigLoader {
public:
    /// Each address is tried once, and then `reconnectTries` times more.
    ConfigLoader(AppKnowledge& knowledge, int reconnectTries);

    void Setup(ConfigFallbacks fallbacks) { _fallbacks = std::move(fallbacks); }
    const ConfigFallbacks& Fallbacks() const { return _fallbacks; }

    /// Once the device has its id, asks whether the configuration depends on attribution.
    Engine::Routine RequestConfigInfo();
    /// Ends when the configuration is loaded or has failed to.
    Engine::Routine RequestConfig(std::optional<AttributionInfo> attribution);
    void SaveLoadedConfig(const std::string& config);

    const std::string& Config() const { return _config; }
    bool ConfigLoaded() const { return _configLoaded; }
    bool ConfigLoadingFinished() const { return _configLoadingFinished; }
    Brevanto::AttributionLoadType AttributionLoadType() const { return _attributionLoadType; }
    const WebHelper& ConfigWebHelper() const { return _configWebHelper; }

    Engine::Event<const std::string&, ConfigLoadType> OnConfigLoaded;
    Engine::Event<> OnConfigFailedToLoad;

private:
    void LoadLastSavedConfig();
    bool TryUseReply(const std::string& reply);
    void FallBack();
    void Use(std::string config, ConfigLoadType type);
    void NoteAttemptFinished();

    AppKnowledge& _appKnowledge;
    const int _reconnectTries;
    const std::vector<std::string> _configURIs;
    const std::filesystem::path _configSavePath;
    WebHelper _configWebHelper;

    ConfigFallbacks _fallbacks;
    Text _lastSavedConfig;
    std::string _config;
    bool _configLoaded = false;
    bool _configLoadingFinished = false;
    Brevanto::AttributionLoadType _attributionLoadType = AttributionLoadType::Attribution;
};

} // namespace Brevanto

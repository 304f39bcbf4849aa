#include "brevanto/config/config_loader.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/config/config_requests.h"
#include "brevanto/events/event_factory.h"
#include "brevanto/support/logger.h"
#include "engine/base/files.h"

namespace Brevanto {
namespace {

std::vector<std::string> ConfigAddresses(const AppKnowledge& knowledge) {
    return knowledge.HasEventService() ? knowledge.SDKSettings.ConfigService.InOrder() : std::vector<std::string>();
}

} // namespace

ConfigLoader::ConfigLoader(AppKnowledge& knowledge, int reconnectTries)
    : _appKnowledge(knowledge),
      _reconnectTries(reconnectTries),
      _configURIs(ConfigAddresses(knowledge)),
      _configSavePath(Engine::Files::DataFolder() / "config_save.txt"),
      _configWebHelper(_configURIs.empty() ? "" : _configURIs.front(), Token(knowledge.ApplicationSecret()),
                       WebHelper::GetTimeout) {
    LoadLastSavedConfig();
}

Engine::Routine ConfigLoader::RequestConfigInfo() {
    if (_configURIs.empty()) {
        co_return;
    }
    co_yield Engine::WaitUntil{[this] { return !_appKnowledge.BrevantoId().value_or("").empty(); }};
    std::string layer;
    co_yield ConfigInfoRequest::ExecuteAsync(&_configWebHelper, &_appKnowledge, &layer);
    if (!layer.empty()) {
        Logger::LogVerbose("Config Info Request response: {}", layer);
        _attributionLoadType = layer == "device" ? AttributionLoadType::Device : AttributionLoadType::Attribution;
    }
}

Engine::Routine ConfigLoader::RequestConfig(std::optional<AttributionInfo> attribution) {
    const std::string cacheTag = _lastSavedConfig ? ConfigHashConverter::ConvertToMD5(*_lastSavedConfig) : "";
    const ConfigRequest request(_configWebHelper, _appKnowledge.NodeId, cacheTag);
    for (const std::string& uri : _configURIs) {
        _configWebHelper.SetUri(uri);
        for (int attempt = 0; attempt <= _reconnectTries; ++attempt) {
            Text reply;
            co_yield request.ExecuteAsync(EventFactory(_appKnowledge).GetConfigEvent(attribution), &reply);
            const bool used = reply && TryUseReply(*reply);
            NoteAttemptFinished();
            if (used) {
                co_return;
            }
        }
    }
    FallBack();
    NoteAttemptFinished();
}

void ConfigLoader::SaveLoadedConfig(const std::string& config) {
    _lastSavedConfig = config;
    try {
        Engine::Files::WriteAtomically(_configSavePath, config);
    } catch (const Engine::Exception& error) {
        Logger::LogError("{}", error.what());
    }
}

void ConfigLoader::LoadLastSavedConfig() {
    try {
        if (exists(_configSavePath)) {
            _lastSavedConfig = Engine::Files::Read(_configSavePath);
        }
    } catch (const std::exception& error) {
        Logger::LogError("{}", error.what());
    }
}

bool ConfigLoader::TryUseReply(const std::string& reply) {
    const bool reuse = reply.find("reuse_current_config") != std::string::npos;
    if (reuse && !_lastSavedConfig) {
        return false;
    }
    Logger::LogVerbose("{}", reuse ? "Reused downloaded config" : "Used downloaded config");
    Use(reuse ? *_lastSavedConfig : reply, reuse ? ConfigLoadType::Reuse : ConfigLoadType::Downloaded);
    Logger::LogVerbose("Config loaded");
    SaveLoadedConfig(_config);
    return true;
}

void ConfigLoader::FallBack() {
    if (_lastSavedConfig && _fallbacks.UseLastSavedConfig) {
        Use(*_lastSavedConfig, ConfigLoadType::Saved);
        Logger::LogVerbose("Config last saved config");
    } else if (_fallbacks.UseDefaultConfig) {
        Use(_fallbacks.DefaultConfig, ConfigLoadType::Default);
        Logger::LogVerbose("Config default config");
    } else {
        _appKnowledge.ConfigLoadType = ConfigLoadType::None;
        OnConfigFailedToLoad.Invoke();
        // With no service to ask, nothing has gone wrong.
        if (!_configURIs.empty()) {
            Logger::LogWarning("Config failed to load");
        }
    }
}

void ConfigLoader::Use(std::string config, ConfigLoadType type) {
    _config = std::move(config);
    _configLoaded = true;
    _appKnowledge.ConfigLoadType = type;
    _appKnowledge.IsDefaultConfig = type == ConfigLoadType::Default;
    Logger::LogVerbose("Config loaded: True");
    OnConfigLoaded.Invoke(_config, type);
}

void ConfigLoader::NoteAttemptFinished() {
    _configLoadingFinished = true;
    Logger::LogVerbose("Config request finished, result: {}", _config);
}

} // namespace Brevanto

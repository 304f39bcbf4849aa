#include "brevanto/config/config_loader.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/events/event_factory.h"
#include "brevanto/support/logger.h"
#include "engine/assets/data_node.h"
#include "engine/base/files.h"

namespace Brevanto {
namespace {

std::vector<std::string> ConfigAddresses(const AppKnowledge& knowledge) {
    return knowledge.HasEventService() ? knowledge.SDKSettings.ConfigService.InOrder() : std::vector<std::string>();
}

/// The attribution layer that the reply names. An error's body counts as the answer.
std::string ReadLayer(const Request& request) {
    const Engine::WebResponse& response = request.Response();
    if (request.IsError()) {
        Logger::LogError("Error: {}, Response: {} url: {}", response.Error, response.Body, request.Url());
        return response.Body;
    }
    const auto layer = Engine::DataNode::Parse(response.Body, "the config info").Find("layer");
    return layer ? Value(*layer).Text() : "";
}

Text ReadConfig(const Request& request) {
    constexpr int NotFound = 404;
    try {
        const std::string& body = request.GetResult().Body;
        Logger::LogVerbose("Config found");
        return body;
    } catch (const ScenicWebRequestException& error) {
        if (error.Response.Code == NotFound) {
            Logger::LogVerbose("Config not found");
        } else {
            Logger::LogError("Error: {}, Response: {}", error.Response.Error, error.Response.Body);
        }
    } catch (const TimeoutException& error) {
        Logger::LogWarning("Error: {}", error.what());
    } catch (const ScenicWebRequestNotAuthorizedException& error) {
        Logger::LogError("{}", error.what());
    }
    return std::nullopt;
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
    const EventData query = EventData(_appKnowledge).BundleId().BrevantoId().BundleVersion();
    const Request request(_configWebHelper.CreateGetQueryRequest("config_info", query));
    co_yield request.Completion();
    if (const std::string layer = ReadLayer(request); !layer.empty()) {
        Logger::LogVerbose("Config Info Request response: {}", layer);
        _attributionLoadType = layer == "device" ? AttributionLoadType::Device : AttributionLoadType::Attribution;
    }
}

Engine::Routine ConfigLoader::RequestConfig(std::optional<AttributionInfo> attribution) {
    for (const std::string& uri : _configURIs) {
        _configWebHelper.SetUri(uri);
        for (int attempt = 0; attempt <= _reconnectTries; ++attempt) {
            const Request request(_configWebHelper.CreateGetRequest(
                "node/" + EscapePathSegment(_appKnowledge.NodeId) + "/config",
                EventFactory(_appKnowledge).GetConfigEvent(attribution),
                _lastSavedConfig ? ConfigHashConverter::ConvertToMD5(*_lastSavedConfig) : ""));
            co_yield request.Completion();
            const bool used = TryUseReply(request);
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

bool ConfigLoader::TryUseReply(const Request& request) {
    const Text reply = ReadConfig(request);
    const bool reuse = reply && reply->find("reuse_current_config") != std::string::npos;
    if (!reply || (reuse && !_lastSavedConfig)) {
        return false;
    }
    Logger::LogVerbose("{}", reuse ? "Reused downloaded config" : "Used downloaded config");
    Use(reuse ? *_lastSavedConfig : *reply, reuse ? ConfigLoadType::Reuse : ConfigLoadType::Downloaded);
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
        Logger::LogWarning("Config failed to load");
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

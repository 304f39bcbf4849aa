/*
 * Declares a profile store whose saving, loading and reverting all work on one text under one
 * preferences key.
 */
#pragma once

#include <optional>

#include "services/saving/local_profile_manager.h"

namespace Core {
class SharedSerializer;
}

namespace AppSystems {

class TimeManager;
struct BuildInfo;

/// Keeps the profile as one JSON text in the device's preferences.
class ServerlessLocalProfileManager final : public ILocalProfileManager {
public:
    static constexpr const char* LocalProfileName = "Profile";

    ServerlessLocalProfileManager();

    void Save(Game::FeaturesData::GameData& state) override;
    void SetSave(const std::string& jsonState) override;
    std::shared_ptr<Game::FeaturesData::GameData> Load() override;
    void RevertToLoaded() override;

private:
    Core::SharedSerializer* _serializer = nullptr;
    TimeManager* _time = nullptr;
    BuildInfo* _buildInfo = nullptr;
    // The text read by the last Load that found a stored profile and accepted it. Later saves do
    // not change it, and it stays unset when Load has only made a fresh profile.
    std::optional<std::string> _loadedText;
};

} // namespace AppSystems

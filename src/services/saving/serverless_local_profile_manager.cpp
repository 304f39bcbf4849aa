/*
 * Turns the profile into JSON text and back, and keeps it under one preferences key. Save stamps
 * the state with the time and the bundle version and hands its text to SetSave. Load parses and
 * checks the stored text and remembers it, so that RevertToLoaded can later write the same text
 * back through SetSave.
 */
#include "services/saving/serverless_local_profile_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/serialization/serializer.h"
#include "engine/assets/data_node.h"
#include "engine/system/preferences.h"
#include "profile/game_data.h"
#include "profile/profile_limits.h"
#include "services/settings/build_info.h"
#include "services/time/time_manager.h"

namespace AppSystems {

using Engine::Preferences;
using Game::FeaturesData::GameData;

ServerlessLocalProfileManager::ServerlessLocalProfileManager() {
    Core::DependencyScope::Application().Inject(_serializer, _time, _buildInfo);
}

void ServerlessLocalProfileManager::Save(GameData& state) {
    state.Common.Time.LastSaveTimestampMs = _time->TimestampMs();
    state.BundleVersion = _buildInfo->BundleVersion;
    SetSave(_serializer->SerializeString(state));
}

void ServerlessLocalProfileManager::SetSave(const std::string& jsonState) {
    Preferences::SetString(LocalProfileName, jsonState);
    Preferences::Save();
}

std::shared_ptr<GameData> ServerlessLocalProfileManager::Load() {
    if (!Preferences::HasKey(LocalProfileName)) {
        return std::make_shared<GameData>();
    }
    auto profile = _serializer->DeserializeString<GameData>(Preferences::GetString(LocalProfileName));
    if (!profile) {
        throw Engine::ContentException("GameData: the stored profile is null");
    }
    RequireWithinLimits(*profile);
    // Set last, so a load that throws leaves the earlier text, or none, as the one to revert to.
    _loadedText = Preferences::GetString(LocalProfileName);
    return profile;
}

void ServerlessLocalProfileManager::RevertToLoaded() {
    // Without a text from Load, as on a first start, nothing is written.
    if (_loadedText) {
        SetSave(*_loadedText);
    }
}

} // namespace AppSystems

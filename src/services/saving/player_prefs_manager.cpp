/*
 * Reads and writes small settings under fixed keys. The launch settings travel as one JSON record
 * through the injected wrapper, while volumes and stash counts go straight to the engine's
 * preferences, so their static accessors need no instance.
 */
#include "services/saving/player_prefs_manager.h"

#include "core/preferences/player_prefs_wrapper.h"
#include "core/serialization/record_codec.h"
#include "engine/system/preferences.h"

NERILO_SERIALIZABLE(AppSystems::LaunchSettings);

namespace AppSystems {
namespace {

using Core::PlayerPrefsWrapper;
using Engine::Preferences;

// These keys identify data already on players' devices; after a rename the old values are no
// longer found.
constexpr const char* LaunchSettingsKey = "loginpanel_launchsettings";
constexpr const char* SoundsVolumeKey = "SoundsVolume";
constexpr const char* MusicVolumeKey = "MusicVolume";
constexpr const char* MergesInStashCountKey = "MergesInStashCount";
constexpr const char* SquadsInStashCountKey = "SquadsInStashCount";

} // namespace

// Inside the class this method's name hides the type of the same name, hence the AppSystems::
// qualification in the body.
LaunchSettings PlayerPrefsManager::LaunchSettings() const {
    const auto stored = _prefs.LoadPrefsFromJson<AppSystems::LaunchSettings>(
        LaunchSettingsKey, PlayerPrefsWrapper::NotFoundPolitics::Instantiate,
        PlayerPrefsWrapper::DeserializationExceptionPolitics::ThrowException);
    // A null result becomes default settings, so callers get a usable record either way.
    return stored ? *stored : AppSystems::LaunchSettings();
}

void PlayerPrefsManager::SetLaunchSettings(const AppSystems::LaunchSettings& settings) {
    _prefs.SavePrefsAsJson(LaunchSettingsKey, settings, true);
}

// Gives 1 until a volume has been stored, as MusicVolume does.
float PlayerPrefsManager::SoundsVolume() {
    return Preferences::GetFloat(SoundsVolumeKey, 1);
}

// Stores the number without clamping, so keeping it in range is up to the caller.
void PlayerPrefsManager::SetSoundsVolume(float volume) {
    Preferences::SetFloat(SoundsVolumeKey, volume);
}

float PlayerPrefsManager::MusicVolume() {
    return Preferences::GetFloat(MusicVolumeKey, 1);
}

void PlayerPrefsManager::SetMusicVolume(float volume) {
    Preferences::SetFloat(MusicVolumeKey, volume);
}

int PlayerPrefsManager::MergesInStashCount() {
    return Preferences::GetInt(MergesInStashCountKey);
}

void PlayerPrefsManager::SetMergesInStashCount(int count) {
    Preferences::SetInt(MergesInStashCountKey, count);
}

int PlayerPrefsManager::SquadsInStashCount() {
    return Preferences::GetInt(SquadsInStashCountKey);
}

void PlayerPrefsManager::SetSquadsInStashCount(int count) {
    Preferences::SetInt(SquadsInStashCountKey, count);
}

} // namespace AppSystems

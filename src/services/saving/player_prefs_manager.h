#pragma once

#include "core/managers/base_manager.h"
#include "services/context/launch_settings.h"

namespace Core {
class PlayerPrefsWrapper;
}

namespace AppSystems {

/// The few settings that are kept outside the profile.
class PlayerPrefsManager final : public Core::BaseManager {
public:
    explicit PlayerPrefsManager(Core::PlayerPrefsWrapper& prefs) : _prefs(prefs) {}

    /// Throws when the stored text cannot be read.
    AppSystems::LaunchSettings LaunchSettings() const;
    /// Stored at once; the other settings wait for the next save of the preferences.
    void SetLaunchSettings(const AppSystems::LaunchSettings& settings);

    static float SoundsVolume();
    static void SetSoundsVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static int MergesInStashCount();
    static void SetMergesInStashCount(int count);
    static int SquadsInStashCount();
    static void SetSquadsInStashCount(int count);

private:
    void Init() override {}
    void Uninit() override {}

    Core::PlayerPrefsWrapper& _prefs;
};

} // namespace AppSystems

#pragma once

#include <memory>
#include <string>

namespace Game::FeaturesData {
struct GameData;
}

namespace AppSystems {

/// Where the player's profile is kept between runs.
class ILocalProfileManager {
public:
    virtual ~ILocalProfileManager() = default;

    /// Stamps the profile with the time and the game's version, and stores all of it before returning.
    virtual void Save(Game::FeaturesData::GameData& state) = 0;
    /// Stores a text as it is.
    virtual void SetSave(const std::string& jsonState) = 0;
    /// A new profile when none is stored. One that cannot be read throws, and stays as it is.
    virtual std::shared_ptr<Game::FeaturesData::GameData> Load() = 0;
    /// Takes back every save since `Load` found a stored profile.
    virtual void RevertToLoaded() = 0;
};

} // namespace AppSystems

#pragma once

#include "services/settings/application_settings.h"
#include "services/settings/sdk_settings.h"

#include <filesystem>

namespace AppSystems {

/// The settings that ship with the game, with the user's changes laid over them.
struct Settings {
    /// Reads the two settings resources.
    static Settings Load();
    /// Takes over the fields that a JSON file with the same two members gives. A file that is missing, malformed or
    /// has an unknown key throws, naming the place.
    void Override(const std::filesystem::path& file);

    AppSystems::ApplicationSettings ApplicationSettings;
    AppSystems::SdkSettings SdkSettings;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (ApplicationSettings, SdkSettings))

} // namespace AppSystems

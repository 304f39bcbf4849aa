/*
 * Fills the settings from two resources and can lay a JSON file over the result, so Load has to
 * come before Override.
 */
#include "services/settings/settings.h"

#include "engine/assets/field_reader.h"
#include "engine/base/files.h"

namespace AppSystems {

Settings Settings::Load() {
    const Engine::FieldReader reader;
    Settings settings;
    reader.Read(Engine::Assets::ReadData("settings", "ApplicationSettings"), settings.ApplicationSettings);
    reader.Read(Engine::Assets::ReadData("settings", "SdkSettings"), settings.SdkSettings);
    return settings;
}

void Settings::Override(const std::filesystem::path& file) {
    // The path goes to the parser along with the text, as the name of its source.
    Engine::FieldReader().Read(Engine::DataNode::Parse(Engine::Files::Read(file), file.string()), *this);
}

} // namespace AppSystems

/*
 * Chooses the player's language and answers label lookups from tables read out of CSV assets. Init
 * reads the settings, picks a language and loads the default dictionary; LoadAndReadDictionary
 * later adds the table of the chosen language. Lookups pass the current language to the shared
 * tables.
 */
#include "services/localization/localization_manager.h"

#include "engine/assets/field_reader.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"

#include <fmt/chrono.h>

namespace AppSystems {

std::string LocalizationManager::GetDictionaryResourceForLanguage(std::string_view language) {
    return fmt::format("RemoteDictionary_{}", language);
}

void LocalizationManager::Init() {
    // The settings must be read first, because ChooseLanguage searches their list of languages.
    Engine::FieldReader().Read(Engine::Assets::ReadData("settings", "LocalizationSettings"), _settings);
    ChooseLanguage();
    ReadTable("DefaultDictionary");
}

void LocalizationManager::Uninit() {
    // The tables stay, since views that are torn down later may still ask for a label.
    _localizationsLoaded = false;
}

// A saved language is kept while it is still offered. Otherwise the device's language is tried,
// then the first in the settings, and the result is saved; an empty list makes at(0) throw.
void LocalizationManager::ChooseLanguage() {
    _language = Engine::Preferences::GetString(LanguagePrefsKey);
    if (!IsOffered(_language)) {
        const std::string system = Engine::Device::SystemLanguage();
        SetLanguage(IsOffered(system) ? system : _settings.Languages.at(0).Language);
    }
}

bool LocalizationManager::IsOffered(const std::string& language) const {
    return std::ranges::any_of(_settings.Languages,
                               [&](const auto& entry) { return !entry.Hidden && entry.Language == language; });
}

// Stores the choice for the next start as well. It reads no table; that is left to
// LoadAndReadDictionary.
void LocalizationManager::SetLanguage(std::string language) {
    _language = std::move(language);
    Engine::Preferences::SetString(LanguagePrefsKey, _language);
}

Engine::Routine LocalizationManager::LoadAndReadDictionary() {
    const std::string name = GetDictionaryResourceForLanguage(_language);
    Engine::Log::Info(name);
    ReadTable(name);
    // Set only after the read, since ReadTable throws on a broken table.
    _localizationsLoaded = true;
    co_return;
}

void LocalizationManager::ReadTable(const std::string& name) {
    const std::string text = Engine::Assets::ReadFile("localization", name + ".csv");
    // The parser's error is thrown again with the file's name, so that the message tells which
    // table is at fault.
    try {
        _tables.ReadDictionary(text);
    } catch (const Engine::Exception& error) {
        throw Engine::ContentException("localization/{}.csv: {}", name, error.what());
    }
}

std::string LocalizationManager::GetLabel(std::string_view key, bool generateWarningIfNotFound) const {
    return _tables.GetLocalization(_language, key, generateWarningIfNotFound);
}

std::string LocalizationManager::GetLabelInLanguage(const std::string& language, std::string_view key) const {
    return _tables.GetLocalization(language, key, true);
}

bool LocalizationManager::HasLabel(std::string_view key) const {
    return _tables.HasLocalization(_language, key);
}

// The "Culture" label names the locale: "en-US" becomes "en_US.UTF-8". If the system doesn't have
// that locale, the classic one is used instead of failing.
std::locale LocalizationManager::CultureInfo() const {
    std::string name = GetLabel("Culture");
    std::ranges::replace(name, '-', '_');
    try {
        return std::locale(name + ".UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string LocalizationManager::GetDate(Core::DateTime utcDate) const {
    // localtime moves the UTC moment into the device's time zone before the date and time are
    // written.
    return fmt::format(CultureInfo(), "{:%x %X}", fmt::localtime(Core::ToUnixTimestamp(utcDate)));
}

} // namespace AppSystems

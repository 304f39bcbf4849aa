#pragma once

#include <array>
#include <locale>
#include <string>
#include <string_view>

#include "core/helpers/date_time.h"
#include "core/localization/base_localization_manager.h"
#include "core/managers/base_manager.h"
#include "engine/base/routine.h"
#include "services/localization/localization_settings.h"

namespace AppSystems {

/// The one source of displayed text. It answers from the built-in table until the loader has added the full table of
/// the player's language. A key without a text stands for itself.
class LocalizationManager final : public Core::BaseManager {
public:
    static constexpr const char* LanguagePrefsKey = "Language";

    static std::string GetDictionaryResourceForLanguage(std::string_view language);

    Engine::Routine LoadAndReadDictionary();
    void ReadDictionary(std::span<const Core::CSVRow> rows) { _tables.ReadDictionary(rows); }
    bool LocalizationsLoaded() const { return _localizationsLoaded; }

    std::string GetLabel(std::string_view key, bool generateWarningIfNotFound = true) const;
    std::string GetLabelInLanguage(const std::string& language, std::string_view key) const;
    bool HasLabel(std::string_view key) const;

    /// Fills {0}, {1} and so on with texts or numbers.
    template <class... Arguments>
    std::string GetLabelFormat(std::string_view key, const Arguments&... arguments) const {
        const std::array<Core::FormatArgument, sizeof...(Arguments)> values{Core::ToFormatArgument(arguments)...};
        return _tables.GetLocalization(_language, key, values);
    }

    const LocalizationSettings& Settings() const { return _settings; }
    const std::string& Language() const { return _language; }
    /// The new language's full table comes with the next start, so a restart should follow.
    void SetLanguage(std::string language);

    /// The locale that the label "Culture" names; the classic one where the system lacks it.
    std::locale CultureInfo() const;
    /// In local time, as that locale writes it.
    std::string GetDate(Core::DateTime utcDate) const;

private:
    void Init() override;
    void Uninit() override;
    void ChooseLanguage();
    bool IsOffered(const std::string& language) const;
    void ReadTable(const std::string& name);

    Core::BaseLocalizationManager _tables;
    LocalizationSettings _settings;
    std::string _language;
    bool _localizationsLoaded = false;
};

} // namespace AppSystems

#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace AppSystems {

/// The game's languages. Everything but Languages serves the translators.
struct LocalizationSettings {
    struct LanguageSettings {
        /// The English name, which is also the heading of its column in the tables.
        std::string Language;
        /// The name that players see.
        std::string Label;
        bool Hidden = false;
        int OrderInDictionary = 0;
    };

    struct DictionarySettings {
        std::string FilePath;
        std::string SheetName;
    };

    std::vector<LanguageSettings> Languages;
    /// The web address of the translation spreadsheet.
    std::string SpreadSheetId;
    std::string ServiceAccountCredFile;
    std::vector<DictionarySettings> PredefinedDictionaries;
    std::string ToDoSheetName;

    void OpenSpreadSheet() const;
};
BOOST_DESCRIBE_STRUCT(LocalizationSettings::LanguageSettings, (), (Language, Label, Hidden, OrderInDictionary))
BOOST_DESCRIBE_STRUCT(LocalizationSettings::DictionarySettings, (), (FilePath, SheetName))
BOOST_DESCRIBE_STRUCT(LocalizationSettings, (),
                      (Languages, SpreadSheetId, ServiceAccountCredFile, PredefinedDictionaries, ToDoSheetName))

} // namespace AppSystems

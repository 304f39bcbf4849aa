#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/composite_format.h"
#include "core/localization/csv_helper.h"
#include "engine/base/ordered_map.h"

namespace Core {

/// The texts of one language, by key.
using Localization = std::map<std::string, std::string, std::less<>>;

/// The label tables of all languages. In a table the first record names the languages and each further one holds a key
/// with its texts; a later text replaces an earlier one. Asking for a language that has no table throws.
class BaseLocalizationManager {
public:
    static constexpr size_t EnglishColumn = 2;

    /// Merges a CSV table, adding its languages. A record that is too short throws; those before it stay merged.
    void ReadDictionary(std::string_view csv);
    /// Merges rows into the languages that are known already, with the English text in place of an empty cell.
    void ReadDictionary(std::span<const CSVRow> rows);

    bool HasLocalization(const std::string& language, std::string_view key) const;
    std::optional<std::string> FindLocalization(const std::string& language, std::string_view key) const;
    /// The key itself when it has no text.
    std::string GetLocalization(const std::string& language, std::string_view key,
                                bool generateWarningIfNotFound) const;
    /// The text with its placeholders filled; the key itself, and a warning, when it has none.
    std::string GetLocalization(const std::string& language, std::string_view key,
                                std::span<const FormatArgument> arguments) const;

    const std::set<std::string>& LocalizationKeys() const { return _keys; }
    const Engine::OrderedMap<std::string, Localization>& Localizations() const { return _tables; }

    /// Answers every look-up with the longest text of any language, to try layouts with.
    bool LongestStringMode = false;

private:
    const Localization& Table(const std::string& language) const;
    std::optional<std::string> FindLongest(std::string_view key) const;

    std::set<std::string> _keys;
    Engine::OrderedMap<std::string, Localization> _tables;
};

} // namespace Core

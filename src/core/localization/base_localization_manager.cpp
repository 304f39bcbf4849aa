/*
 * Merges label tables into one map per language and answers look-ups from it. The two
 * `ReadDictionary` overloads share the header and cell checks, but only the CSV one creates
 * languages, so it has to run before the other has anything to fill. Both `GetLocalization`
 * overloads go through `FindLocalization` and fall back to the key.
 */
#include "core/localization/base_localization_manager.h"

#include <algorithm>

#include "engine/base/exception.h"
#include "engine/base/log.h"

namespace Core {
namespace {

using LanguageColumns = Engine::OrderedMap<std::string, size_t>;

/// Takes the header, and the comments before it, off the front of `rows`.
LanguageColumns TakeHeader(std::span<const CSVRow>& rows) {
    // The CSV reader has dropped its comments already, but rows that are passed in directly may
    // still have them.
    while (!rows.empty() && rows.front().Elements.at(0).starts_with('#')) {
        rows = rows.subspan(1);
    }
    if (rows.empty()) {
        throw Engine::Exception("The label table has no header");
    }
    LanguageColumns columns;
    const std::vector<std::string>& header = rows.front().Elements;
    // Column 0 holds the keys, so languages start at 1: the header "key,de,en" gives de 1 and en
    // 2.
    for (size_t column = 1; column < header.size(); ++column) {
        columns[header[column]] = column;
    }
    rows = rows.subspan(1);
    return columns;
}

const std::string& Cell(const CSVRow& row, size_t column) {
    if (column >= row.Elements.size()) {
        throw Engine::Exception("Record \"{}\" has only {} cells", row.Elements.at(0), row.Elements.size());
    }
    return row.Elements[column];
}

void WarnOfMissingKey(std::string_view key) {
    Engine::Log::Warning(fmt::format("Key {} not found", key));
}

} // namespace

void BaseLocalizationManager::ReadDictionary(std::string_view csv) {
    const std::vector<CSVRow> records = CSVHelper::ReadCSV(csv);
    // `rows` is a view that `TakeHeader` narrows, so `records` has to outlive it.
    std::span<const CSVRow> rows = records;
    const LanguageColumns columns = TakeHeader(rows);
    // Every language gets its table before the first record, because the loop below looks tables
    // up without creating them.
    for (const auto& [language, column] : columns) {
        _tables.try_emplace(language);
    }
    for (const CSVRow& row : rows) {
        for (const auto& [language, column] : columns) {
            // An empty cell is stored as an empty text here, with no English in its place.
            _tables.at(language).insert_or_assign(Cell(row, 0), Cell(row, column));
        }
        _keys.insert(Cell(row, 0));
    }
}

void BaseLocalizationManager::ReadDictionary(std::span<const CSVRow> rows) {
    const LanguageColumns columns = TakeHeader(rows);
    for (const CSVRow& row : rows) {
        // Goes by the known languages, not by the header: further columns are ignored, and each
        // known language needs a column.
        for (auto& [language, table] : _tables) {
            const std::string& text = Cell(row, columns.at(language));
            // English is read from its fixed column, whatever the header calls it. The row "play",
            // "", "Play" gives "Play" to the language in column 1.
            table.insert_or_assign(Cell(row, 0), text.empty() ? Cell(row, EnglishColumn) : text);
        }
        _keys.insert(Cell(row, 0));
    }
}

bool BaseLocalizationManager::HasLocalization(const std::string& language, std::string_view key) const {
    // Looks in this one language even in `LongestStringMode`.
    return Table(language).contains(key);
}

std::optional<std::string> BaseLocalizationManager::FindLocalization(const std::string& language,
                                                                     std::string_view key) const {
    // Comes before `Table`, so in this mode an unknown language doesn't throw.
    if (LongestStringMode) {
        return FindLongest(key);
    }
    const Localization& table = Table(language);
    const auto entry = table.find(key);
    return entry == table.end() ? std::nullopt : std::optional(entry->second);
}

std::string BaseLocalizationManager::GetLocalization(const std::string& language, std::string_view key,
                                                     bool generateWarningIfNotFound) const {
    const std::optional<std::string> text = FindLocalization(language, key);
    if (!text && generateWarningIfNotFound) {
        WarnOfMissingKey(key);
    }
    // A stored empty text counts as found: it is returned as it is, without a warning.
    return text.value_or(std::string(key));
}

std::string BaseLocalizationManager::GetLocalization(const std::string& language, std::string_view key,
                                                     std::span<const FormatArgument> arguments) const {
    if (const std::optional<std::string> text = FindLocalization(language, key)) {
        return FormatComposite(*text, arguments);
    }
    WarnOfMissingKey(key);
    return std::string(key);
}

const Localization& BaseLocalizationManager::Table(const std::string& language) const {
    if (!_tables.contains(language)) {
        throw Engine::Exception("No label table has the language \"{}\"", language);
    }
    return _tables.at(language);
}

std::optional<std::string> BaseLocalizationManager::FindLongest(std::string_view key) const {
    std::optional<std::string> longest;
    for (const auto& [language, table] : _tables) {
        const auto entry = table.find(key);
        // Compares characters, not bytes, so "Oil" beats "Öl" though both take three bytes. On a
        // tie the earlier language stays.
        if (entry != table.end() && (!longest || CountCharacters(entry->second) > CountCharacters(*longest))) {
            longest = entry->second;
        }
    }
    return longest;
}

} // namespace Core

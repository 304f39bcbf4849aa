/*
 * Splits CSV text into records of cells. `ReadCSV` pulls records from a `CsvReader` until there
 * are none left and keeps those with a key in the first cell. The reader works in one pass and
 * never goes back: whatever it recognises is taken off the front of the remaining text.
 */
#include "core/localization/csv_helper.h"

#include <optional>

#include "engine/base/exception.h"

namespace Core {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Holds just a view of the unread text, which has to outlive the reader.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : _rest(text) { Take(ByteOrderMark); }

    /// None at the end of the text, also when it ends inside a quoted cell.
    std::optional<CSVRow> NextRecord() {
        SkipToRecord();
        if (_rest.empty()) {
            return std::nullopt;
        }
        CSVRow row;
        // A comma promises another cell, so "a," gives two cells, the second one empty.
        do {
            std::optional<std::string> cell = NextCell();
            if (!cell) {
                return std::nullopt;
            }
            row.Elements.push_back(std::move(*cell));
        } while (Take(","));
        if (!AtLineEnd()) {
            throw Engine::Exception("Record \"{}\" has text after a closing quote", row.Elements.front());
        }
        return row;
    }

private:
    void SkipToRecord() {
        while (!_rest.empty()) {
            // "#" starts a comment only at the front of a record; within a cell it is plain text.
            if (_rest.front() == '#') {
                TakeUntilAnyOf("\r\n");
            } else if (static_cast<unsigned char>(_rest.front()) < ' ') {
                _rest.remove_prefix(1);
            } else {
                return;
            }
        }
    }

    std::optional<std::string> NextCell() {
        // If a quote follows, whatever stood before it in the cell is dropped.
        const std::string_view unquoted = TakeUntilAnyOf(",\"\r\n");
        if (!Take("\"")) {
            return std::string(unquoted);
        }
        // A quote that is the last thing on its line makes an empty cell instead of opening one
        // that runs on.
        return AtLineEnd() ? std::string() : RestOfQuotedCell();
    }

    std::optional<std::string> RestOfQuotedCell() {
        std::string cell;
        while (!_rest.empty()) {
            cell += TakeUntilAnyOf("\"\r\n");
            // The pair has to be tried before the single quote, which would end the cell: "a""b"
            // in quotes reads as a"b.
            if (Take("\"\"")) {
                cell += '"';
            } else if (Take("\"")) {
                return cell;
            } else if (Take("\r\n") || Take("\r") || Take("\n")) {
                // CR LF is tried as a pair first, or it would become two line ends.
                cell += '\n';
            }
        }
        return std::nullopt;
    }

    bool AtLineEnd() const { return _rest.empty() || _rest.front() == '\r' || _rest.front() == '\n'; }

    bool Take(std::string_view prefix) {
        const bool present = _rest.starts_with(prefix);
        _rest.remove_prefix(present ? prefix.size() : 0);
        return present;
    }

    std::string_view TakeUntilAnyOf(std::string_view stops) {
        // With no stop ahead, `npos` takes all the rest.
        const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view _rest;
};

} // namespace

std::vector<CSVRow> CSVHelper::ReadCSV(std::string_view text) {
    std::vector<CSVRow> rows;
    CsvReader reader(text);
    while (std::optional<CSVRow> row = reader.NextRecord()) {
        if (!row->Elements.front().empty()) {
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

} // namespace Core

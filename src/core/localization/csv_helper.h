#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// The cells of one record of a label table.
struct CSVRow {
    std::vector<std::string> Elements;
};

class CSVHelper {
public:
    /// The records of a UTF-8 CSV text, without blank lines, "#" comments and records whose first cell is empty.
    /// A quoted cell may hold commas, doubled quotes and line ends, which become LF. Text after a closing quote throws.
    static std::vector<CSVRow> ReadCSV(std::string_view text);
};

} // namespace Core

/*
 * Checks the path of label texts from CSV to the finished string: splitting a table into records,
 * filling numbered placeholders, and looking up a key by language in merged tables. The lookup
 * tests start from one small Russian and English table, read by the fixture.
 */
#include "core/localization/base_localization_manager.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Records = std::vector<std::vector<std::string>>;

TEST(CsvTest, ReadsRecords) {
    // The less obvious cases: \r\n inside quotes turns into \n; text before an opening quote is
    // dropped; a quote that ends its line leaves the field empty and the next line intact; a quote
    // that is never closed loses its own record and the rest.
    const std::vector<std::pair<std::string_view, Records>> cases{
        {"a,b\r\nc, d \re,\n", {{"a", "b"}, {"c", " d "}, {"e", ""}}},
        {"\xEF\xBB\xBF# a \"comment\n\n\t\x01k,v\n,no key\n", {{"k", "v"}}},
        {"a,\"1,\"\"2\"\"\r\n\t#3\",\nb,\"\"", {{"a", "1,\"2\"\n\t#3", ""}, {"b", ""}}},
        {"a,dropped\"kept\"", {{"a", "kept"}}},
        {"a,\"\nb,c", {{"a", ""}, {"b", "c"}}},
        {"a,b\nc,\"never closed\nd,e", {{"a", "b"}}},
    };
    for (const auto& [text, expected] : cases) {
        Records records;
        for (const CSVRow& row : CSVHelper::ReadCSV(text)) {
            records.push_back(row.Elements);
        }
        EXPECT_EQ(records, expected) << text;
    }
    EXPECT_THAT([] { CSVHelper::ReadCSV("Key,\"a\"b"); }, ThrowsMessage<Engine::Exception>(HasSubstr("\"Key\"")));
}

TEST(CompositeFormatTest, FillsPlaceholders) {
    const std::vector<FormatArgument> arguments{"рис", std::int64_t{7}, 0.1f, -1234.5};
    // The width counts characters, not bytes: "рис" has 3 characters in 6 bytes and gets 2 spaces
    // to reach 5.
    for (const auto& [text, expected] : {std::pair{"{1} x {0} {{{1}}}", "7 x рис {7}"},
                                         {"[{0,5}|{1,-3}]", "[  рис|7  ]"},
                                         {"{2} {2:0.##} {1:0.##} {1:0.0#} {1:00}", "0.1 0.1 7 7.0 07"},
                                         {"{1:D3} {3:F2} {3:N1}", "007 -1234.50 -1,234.5"}}) {
        EXPECT_EQ(FormatComposite(text, arguments), expected);
    }
    for (const char* text : {"{4}", "{-1}", "{", "}", "{a}", "{0,999999999}", "{1:Q}"}) {
        EXPECT_THROW(FormatComposite(text, arguments), Engine::Exception) << text;
    }
}

class LabelTablesTest : public testing::Test {
protected:
    LabelTablesTest() { _tables.ReadDictionary("Key,Russian,English\nRice,Рис,Rice\nEel,Угорь,Eel {0}\nTie,аб,ab"); }

    BaseLocalizationManager _tables;
};

TEST_F(LabelTablesTest, ALaterTableMergesUpToItsFirstShortRecord) {
    // Columns are matched by header, not by position. Rice is already merged when "Short", with 2
    // fields instead of 3, throws; nothing is rolled back, and "Late" is never reached.
    EXPECT_THAT([&] { _tables.ReadDictionary("Key,German,English\nRice,Reis,Grain\nShort,x\nLate,x,y"); },
                ThrowsMessage<Engine::Exception>(HasSubstr("\"Short\"")));

    EXPECT_EQ(_tables.FindLocalization("English", "Rice"), "Grain");
    EXPECT_EQ(_tables.FindLocalization("German", "Rice"), "Reis");
    EXPECT_EQ(_tables.FindLocalization("Russian", "Rice"), "Рис");
    EXPECT_FALSE(_tables.HasLocalization("English", "Late"));
    EXPECT_THROW(_tables.ReadDictionary("# no header"), Engine::Exception);
}

TEST_F(LabelTablesTest, AMissingKeyStandsForItselfAndAMissingLanguageThrows) {
    const Testing::LogRecorder log;
    const std::vector<FormatArgument> arguments{"roll"};
    EXPECT_EQ(_tables.GetLocalization("English", "Eel", arguments), "Eel roll");
    EXPECT_EQ(_tables.GetLocalization("English", "Quiet", false), "Quiet");
    EXPECT_EQ(_tables.GetLocalization("English", "No {0}", arguments), "No {0}");
    EXPECT_THAT(log.Lines, testing::ElementsAre("Key No {0} not found"));
    EXPECT_THROW(_tables.HasLocalization("German", "Rice"), Engine::Exception);
}

TEST_F(LabelTablesTest, LongestStringModeCountsCharactersAndPrefersTheFirstLanguage) {
    // The requested language no longer matters, even a missing one. Rice beats Рис by 4 characters
    // to 3, though it has fewer bytes; Tie is 2 to 2 and goes to Russian, the first column.
    _tables.LongestStringMode = true;
    EXPECT_EQ(_tables.FindLocalization("German", "Rice"), "Rice");
    EXPECT_EQ(_tables.FindLocalization("English", "Tie"), "аб");
}

TEST_F(LabelTablesTest, RowsFallBackToEnglishAndAddNoLanguage) {
    const std::vector<CSVRow> rows{
        {{"# note"}}, {{"Key", "Russian", "English", "German"}}, {{"Nori", "", "Nori", "x"}}};
    // A table given as rows brings in no language: its German column is dropped, unlike in the
    // text form.
    _tables.ReadDictionary(rows);
    EXPECT_EQ(_tables.FindLocalization("Russian", "Nori"), "Nori");
    EXPECT_EQ(_tables.Localizations().size(), 2);
}

} // namespace
} // namespace Core

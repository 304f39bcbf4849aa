/*
 * Checks how a typed cheat line is read: its numbers, the reason given when it cannot run, and the
 * completion of its last word. No game is loaded here, so commands that need one are expected to
 * refuse and their suggestions to be empty.
 */
#include "debug/cheat_line.h"

#include <gmock/gmock.h>

namespace RuntimeDebug {
namespace {

using CheatLine::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(CheatLineTest, AmountsAreDigitsWithAnOptionalExponent) {
    EXPECT_EQ(CheatArguments::Amount("10e+5"), 1e6);
    EXPECT_EQ(CheatArguments::Count("1E3"), 1000);
    EXPECT_EQ(CheatArguments::Number("0.25"), 0.25f);
    // A plain library conversion would accept several of these, such as inf, nan and 0x10, and
    // 1e999 is too large for a double.
    for (const char* text : {"1.5", "-1", "+1", "1e999", "inf", "nan", "1e", "0x10", "5k", ""}) {
        EXPECT_THROW(CheatArguments::Amount(text), CheatRefusal) << text;
    }
    // The first comes to 1.5, which is not whole; the second exceeds a 32-bit signed integer.
    for (const char* text : {"15e-1", "3e9"}) {
        EXPECT_THROW(CheatArguments::Count(text), CheatRefusal) << text;
    }
    EXPECT_THROW(CheatArguments::Number("nan"), CheatRefusal);
}

TEST(CheatLineTest, ALineThatCannotBeRunSaysWhy) {
    // Malformed means that the command or its number of arguments is wrong; Refused means that the
    // line was understood but its value or the present state does not allow it.
    const std::tuple<const char*, Outcome, const char*> cases[] = {
        {"Conjure 5", Outcome::Malformed, "Unknown command"},
        {"addcurrency Soft", Outcome::Malformed, "Usage: AddCurrency <currencyId> <value>"},
        {"CanShowAd perhaps", Outcome::Refused, "one of true, false"},
        {"SetTimeScale fast", Outcome::Refused, "Can't parse fast"},
        {"UnlockNextCook", Outcome::Refused, "UnlockNextCook is not available yet"},
    };
    for (const auto& [line, outcome, reason] : cases) {
        const CheatLine::Result result = CheatLine::Run(line);
        EXPECT_EQ(result.Outcome, outcome) << line;
        EXPECT_THAT(result.Reason, HasSubstr(reason));
    }
}

TEST(CheatLineTest, CompletesTheLastWord) {
    EXPECT_THAT(CheatLine::Complete("unlocknextc"), ElementsAre("UnlockNextCook", "UnlockNextCarrier"));
    EXPECT_THAT(CheatLine::Complete("SetTimeScale 0"), ElementsAre("0.25", "0.5"));
    EXPECT_THAT(CheatLine::Complete("AddCurrency Soft 10e+7"), ElementsAre("10e+7", "10e+70"));
    // The trailing space begins a second argument, which this command does not take.
    EXPECT_THAT(CheatLine::Complete("SetTimeScale 1 "), IsEmpty());
    EXPECT_THAT(CheatLine::Complete("AddCurrency "), IsEmpty()) << "no game is loaded";
    EXPECT_EQ(CheatLine::WithLastWord("UnlockTransport s", "Ship"), "UnlockTransport Ship");
}

} // namespace
} // namespace RuntimeDebug

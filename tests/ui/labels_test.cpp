/*
 * Checks the texts that players read: time spans, Roman numerals, quest progress and descriptions,
 * lock reasons and manager bonuses. Small quest definitions are built by hand, wrapped in a logic
 * processor and passed to the label helpers together with the loaded definitions and dictionary.
 * The last test goes through the loaded definitions themselves, so new quests and managers are
 * covered without a change here.
 */
#include "definitions/definitions_holder.h"
#include "logic/quests/quest_logic_processor.h"
#include "logic/transport/transports_logic_manager.h"
#include "profile/quest_data.h"
#include "services/game_state/game_state_controller.h"
#include "ui/kit_fixture.h"
#include "ui/labels/labels_helper.h"
#include "ui/labels/roman_numerals.h"
#include "ui/labels/time_formatter.h"
#include "ui/labels/ui_helper.h"

namespace Ui {
namespace {

using namespace Definitions;
using namespace Game::FeaturesLogic;
using namespace std::chrono_literals;

// Offers the label helpers the definitions and nothing more; its reloads do nothing. It holds a
// reference, so the definitions must outlive it.
struct TablesOnly : AppSystems::IGameStateController {
    explicit TablesOnly(const DefinitionsHolder& defs) : Defs(defs) {}
    const DefinitionsHolder& GameContextDefs() const override { return Defs; }
    Definitions::GamePartType GamePartType() const override { return {}; }
    void ReloadCurrentGamePart() override {}
    void ReloadLevelForCurrentGamePart() override {}

    const DefinitionsHolder& Defs;
};

class LabelsTest : public Testing::KitTest {
protected:
    // The processor gets a pointer to the definition, which must therefore outlive it. A temporary
    // passed within one expression is fine, since it lives until that expression ends. The
    // progress data is copied into its own shared object.
    static IQuestLogicProcessor Running(const IQuestDef& def, Game::FeaturesData::IQuestData data = {}) {
        return IQuestLogicProcessor({0, &def, std::make_shared<Game::FeaturesData::IQuestData>(data)});
    }

    template <typename Trigger>
    static IQuestDef QuestWith(auto fill) {
        // The target is set before fill runs, so a test can still override it.
        const auto trigger = std::make_shared<Trigger>();
        trigger->TargetValue = 1;
        fill(*trigger);
        return {trigger};
    }

    template <typename Trigger>
    static IQuestDef QuestOf(double target) {
        // Sets the target alone; the trigger's other fields keep their defaults.
        const auto trigger = std::make_shared<Trigger>();
        trigger->TargetValue = target;
        return {trigger};
    }

    // Can read Context.Defs here because the base class constructor, which loads them, has already
    // run.
    TablesOnly _state{*Context.Defs};
};

TEST_F(LabelsTest, SpansInEveryMode) {
    using enum TimeFormatMode;
    // The modes round differently. Text_Auto rounds seconds up, so 400 ms gives "1s" and 59.2 s
    // gives "60s" rather than a minute; from a minute on it names two units, and a negative span
    // counts as zero. Colon_MinutesSeconds rounds up below a minute (59.6 s is "1:00") but cuts
    // above it (75.9 s is "1:15"). Text_Seconds and Text_Minutes cut. The clock with hours runs
    // past 24, while the one without drops the full hour.
    const std::tuple<TimeFormatMode, Core::TimeSpan, const char*> cases[] = {
        {Text_Auto, -5s, "0s"},
        {Text_Auto, 400ms, "1s"},
        {Text_Auto, 59200ms, "60s"},
        {Text_Auto, 61s, "1m 1s"},
        {Text_Auto, 3h + 20min, "3h 20m"},
        {Text_Auto, 50h, "2d 2h"},
        {Colon_HoursMinutes, 0s, "0:00"},
        {Colon_HoursMinutes, 30s, "0:01"},
        {Colon_HoursMinutes, 125min, "2:05"},
        {Colon_MinutesSeconds, 5s, "0:05"},
        {Colon_MinutesSeconds, 59600ms, "1:00"},
        {Colon_MinutesSeconds, 75900ms, "1:15"},
        {Text_Seconds, 90900ms, "90s"},
        {Text_Minutes, 2h + 59s, "120 min"},
        {DigitalClock_HoursMinutesSeconds, 26h + 189s, "26:03:09"},
        {DigitalClock_MinutesSeconds, 1h + 123s, "02:03"},
        {None, -5s, ""},
    };
    for (const auto& [mode, span, text] : cases) {
        EXPECT_EQ(TimeFormatter::TimeFormat(mode, span, Host.Localization), text);
    }
    // The argument is in milliseconds: 93,784 seconds are one day (86,400), two hours (7,200),
    // three minutes (180) and 4 seconds.
    EXPECT_EQ(TimeFormatter::FormatTimeDeprecated(93'784'000), "1:02:03:04");
}

// 1994 splits into M, CM, XC and IV, and 3448 into MMM, CD, XL and VIII. A negative number has no
// numeral and gives an empty text.
TEST(RomanNumerals, UseTheSubtractiveForms) {
    EXPECT_EQ(RomanNumerals::ToRomanNumber(1994), "MCMXCIV");
    EXPECT_EQ(RomanNumerals::ToRomanNumber(3448), "MMMCDXLVIII");
    EXPECT_EQ(RomanNumerals::ToRomanNumber(-1), "");
}

// The offset is added to both sides and the value is then capped. With a target of 5 and an offset
// of 2 the total is 7: a value of 7 would be 9 and is capped to 7, and a value of 1 shows as 3.
TEST_F(LabelsTest, QuestsAndLocksAreToldAsThePlayerCounts) {
    const auto progress = [&](const IQuestDef& def, double value, double offset) {
        return LabelsHelper::GetClampedQuestProgressString(Host.Localization,
                                                           Running(def, {.Value = value, .ValueOffset = offset}));
    };
    EXPECT_EQ(progress(QuestOf<ServeClientsQuestTriggerDef>(5), 7, 2), "7/7");
    EXPECT_EQ(progress(QuestOf<ServeClientsQuestTriggerDef>(5), 1, 2), "3/7");
    // 1500 is capped at the target, and the offset of 2 leaves no trace in the shortened text.
    EXPECT_EQ(progress(QuestOf<CurrencyQuestTriggerDef>(1000), 1500, 2), "1 K/1 K");
    EXPECT_EQ(
        LabelsHelper::GetQuestDescription(_state, Host.Localization, Running(QuestOf<UpgradeCookQuestTriggerDef>(1))),
        "Upgrade Cook 1");
    EXPECT_EQ(LabelsHelper::GetTransportLockReasonString(Host.Localization, {TransportType::Ship}),
              "Buy the previous ship first");
}

// Russian nouns change their ending with the verb or preposition before them, so a name cannot
// simply be pasted into the sentence: the fridge text needs "для угря", and shrimp are in the
// plural. English keeps the names unchanged, which makes it the simple case.
TEST_F(LabelsTest, AQuestsVerbTakesTheFormOfTheNameThatItActsOn) {
    const IQuestDef quests[] = {
        QuestWith<MineIngredientResourceQuestTriggerDef>([](auto& t) { t.IngredientResourceId = "Salmon"; }),
        QuestWith<MineIngredientResourceQuestTriggerDef>([](auto& t) { t.IngredientResourceId = "Shrimp"; }),
        QuestWith<CurrencyQuestTriggerDef>([](auto& t) {
            t.CurrencyId = "Soft";
            t.Type = QuestTriggerCurrencyType::Earn;
        }),
        QuestWith<UpgradeFridgeSlotQuestTriggerDef>([](auto& t) { t.FridgeSlotIngredientResourceId = "Eel"; }),
        QuestWith<UpgradeManagerToLevelQuestTriggerDef>([](auto& t) { t.ManagerId = "Manager_CoChef"; }),
        QuestWith<UpgradeProductionPointStatQuestTriggerDef>([](auto& t) {
            t.ProductionPointId = "ProductionPoint_Rice";
            t.Stat = ProductionPointStat::ProductionCount;
            t.UpgradeType = QuestUpgradeType::TargetLevel;
        }),
        // A place keeps its name as it is.
        QuestWith<UnlockProductionPointQuestTriggerDef>(
            [](auto& t) { t.ProductionPointId = "ProductionPoint_Salmon"; }),
    };
    // The texts stand in the order of the quests above and are matched by index, so a new quest
    // needs a text at the same place in both languages.
    const std::pair<std::string, std::vector<std::string>> languages[] = {
        {"English",
         {"Gather Salmon", "Gather Shrimp", "Earn Coins", "Upgrade the Eel fridge", "Promote Halvard",
          "Rice Terraces: level up Yield", "Unlock Salmon Island"}},
        {"Russian",
         {"Добудьте лосося", "Добудьте креветок", "Заработайте монеты", "Улучшите холодильник для угря",
          "Повысьте Хальварда", "Рисовые поля: прокачайте добычу", "Откройте Остров лосося"}},
    };
    for (const auto& [language, texts] : languages) {
        Host.Localization.SetLanguage(language);
        // The new language's dictionary is read by a coroutine, and the step below gives it a
        // frame to run before the texts are looked up.
        Host.Scheduler.Coroutines.StartCoroutine(Engine::Token::Forever(), Host.Localization.LoadAndReadDictionary());
        Host.Step();
        for (size_t i = 0; i < std::size(quests); ++i) {
            // at() throws if a language has fewer texts than there are quests, instead of reading
            // past the end.
            EXPECT_EQ(LabelsHelper::GetQuestDescription(_state, Host.Localization, Running(quests[i])), texts.at(i));
        }
    }
}

TEST_F(LabelsTest, EveryShippedQuestAndManagerHasItsTextAndIcons) {
    // A brace left in the text is a placeholder that was not filled. The icons must load without
    // an exception, and the text is printed with a failure to tell which entry it was.
    const auto check = [&](const std::string& text, const std::vector<std::string>& icons) {
        // Every key has an underscore, and no text has.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[_{]")));
        for (const std::string& icon : icons) {
            EXPECT_NO_THROW(Engine::Assets::Load<Engine::Sprite>(icon)) << text;
        }
    };
    const auto checkQuests = [&](const auto& quests) {
        // The trigger is dereferenced for its icon, so a quest in the tables must have one.
        for (const IQuestDef& quest : quests) {
            check(LabelsHelper::GetQuestDescription(_state, Host.Localization, Running(quest)),
                  {UiHelper::GetQuestIconResource(_state, *quest.Trigger)});
        }
    };
    // Quests come from two places in each level: its daily tasks and the rungs of its reputation
    // ladder.
    for (const auto& [id, level] : Context.Defs->MainGame.GlobalLevels.GlobalLevels) {
        checkQuests(level.DailyTasks.DailyTasks);
        for (const ReputationLevelDef& rung : level.ReputationLevels.ReputationLevels) {
            checkQuests(rung.ReputationLevelQuests);
        }
    }
    // Unlike a quest, a manager's bonus can have several icons, and each of them must load.
    for (const auto& [id, manager] : Context.Defs->MainGame.Managers.Managers) {
        check(Host.Localization.GetLabel(LabelsHelper::GetManagerUpgradeDialogManageTarget(*manager.Bonus)),
              UiHelper::GetManagerBonusIconResource(_state, *manager.Bonus));
    }
}

} // namespace
} // namespace Ui

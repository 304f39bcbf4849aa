/*
 * Loads the localization dictionaries and asks for each listed key in English and Russian. The
 * key's name decides how many numbers are passed, and each number passed must show up in the text.
 * A key missing in either language ends the test at once.
 */
#include "core/localization/base_localization_manager.h"
#include "engine/assets/assets.h"
#include "generated/labels_map.h"
#include "generated/resource_map.h"
#include "support/test_engine.h"

#include <regex>

namespace {

/// How many arguments the code passes with a key. The first pattern that matches holds.
size_t ArgumentCount(const std::string& key) {
    // Order matters, since the later patterns are wider: Quest_Completed also fits Quest_.*, but
    // takes 0 from the first entry instead of 1. The whole key has to match, not a part of it.
    static const std::pair<std::regex, size_t> counts[] = {
        {std::regex("Quest_(Completed|ServeClients|UpgradeManagers|EnterGame|CompleteTakeawayOrders|.*AnyStat_Any)"),
         0},
        {std::regex("Quest_UpgradeProductionPointStat_[A-Za-z]+|Timer_(DaysHours|HoursMinutes|MinutesSeconds)"), 2},
        {std::regex(".*Format|Quest_.*|Timer_.*|(Recipe|Fridge|ProductionPoint)_LockReason.*"), 1},
        {std::regex("Recipe_Price|Recipe_CookTime|WidgetTask_Day|ManagerBonus_Manages"), 1},
    };
    for (const auto& [pattern, count] : counts) {
        if (std::regex_match(key, pattern)) {
            return count;
        }
    }
    return 0;
}

TEST(ShippedLabels, EveryLabelShowsExactlyItsCallersArgumentsInBothLanguages) {
    Testing::TestEngine engine;
    Core::BaseLocalizationManager labels;
    for (const std::string& dictionary : Generated::ResourceMap::LocalizationPack) {
        labels.ReadDictionary(Engine::Assets::ReadFile("localization", dictionary + ".csv"));
    }
    // The numbers differ, so a text that shows one of them twice does not pass for both. There
    // must be at least as many as the largest count above, because first() may not reach past the
    // end.
    const Core::FormatArgument numbers[] = {int64_t{701}, int64_t{802}};

    for (const std::string language : {"English", "Russian"}) {
        for (const std::string key : Generated::LabelsMap::All) {
            SCOPED_TRACE(language + " " + key);
            ASSERT_TRUE(labels.HasLocalization(language, key));
            const auto arguments = std::span(numbers).first(ArgumentCount(key));
            const std::string text = labels.GetLocalization(language, key, arguments);
            for (const Core::FormatArgument& argument : arguments) {
                EXPECT_THAT(text, testing::HasSubstr(std::to_string(std::get<int64_t>(argument))));
            }
        }
    }
}

} // namespace

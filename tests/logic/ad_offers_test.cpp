/*
 * Checks when the "Soft" ad offer appears and goes, what it pays, and how triggers change the
 * weights by which a placement is picked. The fixture edits the definitions, starts the level,
 * binds a tutorial state and the placements manager, and creates the offers manager last. Show and
 * hide events go into one list as "+id" and "-id", which the tests compare as a whole. Durations
 * are read from the engine clock while the level runs frames.
 */
#include "engine/base/time.h"
#include "logic/ad_offers/ad_offers_logic_manager.h"
#include "logic/ad_placements/dynamic_ad_placements_group_logic.h"
#include "logic/ad_placements/dynamic_ad_placements_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/level_test.h"
#include "services/game_state/tutorial_state.h"

#include <gmock/gmock.h>

namespace Game::FeaturesLogic {
namespace {

using namespace Definitions;
using enum ArithmeticOperationType;
using testing::ElementsAre;
using testing::IsEmpty;
using Condition = std::shared_ptr<IDynamicAdPlacementConditionDef>;

// Setting Running tells nobody by itself; a test must also invoke OnLineStarted, as the game would
// when a line begins.
struct Tutorial final : AppSystems::ITutorialState {
    bool InProgress() const override { return Running; }

    bool Running = false;
};

Condition After(float seconds) {
    auto condition = std::make_shared<SessionTimePassedAdPlacementConditionDef>();
    condition->TimeSeconds = seconds;
    return condition;
}

Condition Combine(LogicOperatorType logicOperator, std::vector<Condition> conditions) {
    auto condition = std::make_shared<AggregatorDynamicAdPlacementConditionDef>();
    condition->LogicOperator = logicOperator;
    condition->Conditions = std::move(conditions);
    return condition;
}

class AdOffersTest : public Testing::LevelTest {
protected:
    AdOffersTest() {
        // The times that the tests expect come from here: an offer stays for 10 s, the next one
        // follows after 20 s, or after 40 s if the reward was claimed.
        Def() = {.DefaultCooldown = 20, .ActiveCooldown = 40, .ShowTime = 10, .Placements = {"Soft"}};
        // The only group covers levels 1 and 2, so level 3 has nothing to show.
        Def().Groups = {{.GroupNumber = 1, .LevelMin = 1, .LevelMax = 2, .Placements = {{"Soft", 1}}}};
        Level.Defs().MainGame.AdOffers.SoftAdOffer.IncomeTimeMinutes = 5;
        Level.Start();
        Core::DependencyScope::Game().Bind<AppSystems::ITutorialState>(&_tutorial);
        Core::DependencyScope::Game().Bind(&_placements);
        _placements.Init();
        InstallOffers();
    }

    DynamicAdPlacementsDef& Def() { return Level.Defs().MainGame.DynamicAdPlacements; }
    SoftAdOfferLogic& Offer() { return _offers->SoftAdOfferLogic(); }

    void InstallOffers() {
        // emplace() destroys the manager held before, so the subscriptions below belong to the new
        // one. They follow Init, so anything raised during Init is not recorded.
        _offers.emplace().Init();
        _offers->OnPlacementShow.Subscribe([this](const auto& id) { _events.push_back("+" + id); });
        _offers->OnPlacementHide.Subscribe([this](const auto& id) { _events.push_back("-" + id); });
    }

    // Runs until the offer reaches the wanted state and returns the seconds that took, or 0 if it
    // is there already. After 100 s it records a failure and still returns the elapsed time.
    double SecondsUntilShown(bool shown) {
        const double start = Engine::Time::Elapsed();
        EXPECT_TRUE(Level.RunUntil([&] { return Offer().IsShown() == shown; }, 100));
        return Engine::Time::Elapsed() - start;
    }

    int _level = 1;
    int _levelChecks = 0;
    Tutorial _tutorial;
    // The level is read afresh at each call, so a test can change _level while the manager is
    // running. The count of calls shows how many cycles are polling.
    DynamicAdPlacementsManager _placements{[this] {
        ++_levelChecks;
        return _level;
    }};
    std::optional<AdOffersLogicManager> _offers;
    std::vector<std::string> _events;
};

TEST_F(AdOffersTest, TheCooldownDependsOnHowTheLastOfferEnded) {
    EXPECT_LT(SecondsUntilShown(true), 0.5);
    Level.Run(5);
    // 5 s of the 10 s have passed, so half is left.
    EXPECT_NEAR(Offer().GetTimeLeft01(), 0.5, 0.02);
    EXPECT_NEAR(SecondsUntilShown(false), 5.5, 0.7);
    EXPECT_EQ(Offer().GetTimeLeft01(), 0);
    EXPECT_NEAR(SecondsUntilShown(true), 20.5, 0.7);

    // The rejection right after the claim must change nothing: the long cooldown stays and no
    // second "-Soft" is recorded.
    Offer().ClaimReward();
    Offer().RejectReward();
    EXPECT_NEAR(SecondsUntilShown(true), 40.5, 0.7);
    Offer().RejectReward();
    EXPECT_NEAR(SecondsUntilShown(true), 20.5, 0.7);
    EXPECT_THAT(_events, ElementsAre("+Soft", "-Soft", "+Soft", "-Soft", "+Soft", "-Soft", "+Soft"));
}

TEST_F(AdOffersTest, ItPaysTheIncomeOfTheMomentWhenItAppeared) {
    Level.UnlockEverything();
    const double income = Get<IncomeLogicManager>().IncomePerMinute();
    SecondsUntilShown(true);
    // The upgrades raise the rate and leave the soft currency at 0, so the final balance is the
    // reward alone: five minutes at the old rate.
    Level.UpgradeEverything(3);
    ASSERT_GT(income, 0);
    ASSERT_GT(Get<IncomeLogicManager>().IncomePerMinute(), income);
    Offer().ClaimReward();
    EXPECT_NEAR(Level.Balance(), income * 5, 0.5);
}

TEST_F(AdOffersTest, TheTutorialHidesAnOfferAndKeepsTheNextOneUnseen) {
    SecondsUntilShown(true);
    _tutorial.Running = true;
    _tutorial.OnLineStarted.Invoke();
    EXPECT_FALSE(Offer().IsShown());
    // 70 s outlasts both cooldowns, so an offer that was merely delayed would have shown up in the
    // events.
    Level.Run(70);
    EXPECT_THAT(_events, ElementsAre("+Soft", "-Soft"));
}

TEST_F(AdOffersTest, ALevelWithoutAGroupShowsNothingAndAReloadAddsNoSecondCycle) {
    _level = 3;
    _offers->Uninit();
    InstallOffers();
    Level.Run(10);
    EXPECT_THAT(_events, IsEmpty());
    // One cycle asks for the level about once a second. If the cycle from before the reload still
    // ran, the count would be near 20.
    EXPECT_NEAR(_levelChecks, 10, 3);

    // Nothing is reinstalled here; the running cycle has to notice the new level at its next
    // check.
    _level = 2;
    EXPECT_LT(SecondsUntilShown(true), 1.2);
}

TEST_F(AdOffersTest, TriggersAddAndThenMultiplyAndTheWeightIsTruncated) {
    const Condition holds = After(0);
    const Condition fails = After(1000);
    struct Case {
        int Weight;
        std::vector<DynamicAdPlacementWeightTriggerDef> Triggers;
        bool Picked;
    };
    // In the first case 1 * 0.9 = 0.9 is cut to 0, so nothing is picked. In the third (0 + 0.5) *
    // 2 = 1 wins although Multiply is listed first; in the listed order it would be 0.5, cut to 0.
    const Case cases[] = {
        {1, {{"Soft", Multiply, 0.9f, holds}}, false},
        {1, {{"Soft", Multiply, 0, fails}, {"Soft", Sum, -5, fails}}, true},
        {0, {{"Soft", Multiply, 2, holds}, {"Soft", Sum, 0.5f, holds}}, true},
        {0, {{"Soft", Sum, 1, Combine(LogicOperatorType::Or, {fails, holds})}}, true},
        {0, {{"Soft", Sum, 1, Combine(LogicOperatorType::And, {holds, fails})}}, false},
        {0, {{"Disabled", Sum, 100, holds}, {"Elsewhere", Sum, 100, nullptr}}, false},
    };
    for (const Case& each : cases) {
        // "Disabled" outweighs "Soft" by far but is not in the definition's Placements, so it must
        // never be picked.
        Def().Groups[0].Placements = {{"Disabled", 100}, {"Soft", each.Weight}};
        Def().CommonTriggers = each.Triggers;
        EXPECT_EQ(DynamicAdPlacementsGroupLogic(_placements, 1).TryGetPlacementToShow(),
                  each.Picked ? std::optional<std::string>("Soft") : std::nullopt)
            << "case " << &each - cases;
    }
    // A trigger for "Soft" without a condition is refused on construction, whereas the null
    // condition for "Elsewhere" above was let through.
    Def().CommonTriggers = {{"Soft", Sum, 1, nullptr}};
    EXPECT_THROW(DynamicAdPlacementsGroupLogic(_placements, 1), Engine::ArgumentException);
}

} // namespace
} // namespace Game::FeaturesLogic

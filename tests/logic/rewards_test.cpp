/*
 * Checks what flows in and out of the player's wallet: currencies, rewards, loot boxes, managers,
 * global levels and play-time statistics. The tests drive a running level built by the EconomyTest
 * fixture, call the logic managers through Get, and compare balances, raised events and reported
 * analytics fields. Rewards and boxes pay into the same wallet that hiring and level purchases
 * draw from, so one balance often proves a whole chain. Definitions that shape a level are set
 * mostly before Start, while a few tests change them afterwards to show that they are read at the
 * moment of use. Restart is followed by a fresh lookup of the managers.
 */
#include "logic/economy_test.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "logic/statistics/game_statistics_logic_manager.h"

namespace Testing {
namespace {

using namespace Definitions;
using namespace Game::FeaturesLogic;
using namespace std::chrono_literals;
using testing::ElementsAre;

using WalletTest = EconomyTest;

// Halves go to the even neighbour, so 2.5 loads as 2 but 3.5 as 4. A currency found only in the
// profile keeps its balance, one missing from the profile reads as 0, and an id known to neither
// makes Add throw.
TEST_F(WalletTest, LoadingRoundsHalvesToEvenAndKeepsRetiredCurrencies) {
    Level.Data().Common.Currencies.Currencies = {{"Hard", {2.5}}, {"Retired", {3.5}}};
    Level.Start();
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(Level.Balance("Retired"), 4);
    EXPECT_EQ(Level.Balance("ManagerUpgrade"), 0);
    EXPECT_THROW(Wallet().Add("Unknown", 1, "Test"), Engine::Exception);
}

TEST_F(WalletTest, EachChangeRaisesItsOwnEventsAfterTheBalanceHasMoved) {
    Level.Start();
    std::vector<std::string> heard;
    // The name is captured by value because it is a parameter that is gone once note returns,
    // while the subscription goes on firing. The list outlives the calls and is captured by
    // reference.
    const auto note = [&](auto& event, std::string name) {
        event.Subscribe(
            [&, name](const std::string&, double value) { heard.push_back(fmt::format("{} {}", name, value)); });
    };
    note(Wallet().OnCurrencyChanged, "is");
    note(Wallet().OnCurrencyGet, "got");
    note(Wallet().OnCurrencySpend, "spent");
    Wallet().Add("Hard", 5, "Test");
    // Moves the balance from 5 to 7 and is reported to analytics, yet raises no "got", so
    // listeners to OnCurrencyGet don't count it.
    Wallet().AddNoQuestsNotify("Hard", 2, "Test");
    EXPECT_FALSE(Wallet().TrySpend("Hard", 7.5, "Thing", "Test"));
    EXPECT_TRUE(Wallet().TrySpend({"Hard", 7}, "Thing", "Test"));
    // Unlike TrySpend, this doesn't ask whether the balance suffices: it goes from 0 to -3. Clear
    // then brings it to 0 with a change event alone, neither a "spent" nor a "currencyspend"
    // report.
    Wallet().Spend("Hard", 3, "Thing", "Test");
    Wallet().Clear("Hard");
    EXPECT_THAT(heard, ElementsAre("is 5", "got 5", "is 7", "is 0", "spent 7", "is -3", "spent 3", "is 0"));
    EXPECT_THAT(Reported("currencyget", "total"), ElementsAre("5", "7"));
    EXPECT_THAT(Reported("currencyspend", "total"), ElementsAre("0", "-3"));
}

using RewardsTest = EconomyTest;

// With true, the minutes turn into a sum of money at conversion, at the income of that moment.
// With false, they stay minutes and are priced when the reward is applied, so the same five
// minutes pay more after the level has grown.
TEST_F(RewardsTest, MinutesOfIncomeAreFixedOnlyWhenAsked) {
    Level.Start(2);
    const double before = Get<IncomeLogicManager>().IncomePerMinute();
    const auto fixed = RewardsHelper::ConvertToRewardData(*Income(5), true);
    const auto floating = RewardsHelper::ConvertToRewardData(*Income(5), false);
    Level.UnlockEverything();
    const double after = Get<IncomeLogicManager>().IncomePerMinute();
    ASSERT_GT(after, before);
    for (const auto& [reward, income] : {std::pair{fixed, before}, {floating, after}}) {
        // Emptied for each reward so that the balance afterwards is that reward alone.
        Level.SetBalance(0);
        Get<RewardsLogicManager>().ApplyReward(*reward, "Test");
        EXPECT_EQ(Level.Balance(), 5 * income);
    }
}

// ApplyRewards grants in list order and throws at the null entry, so the first gem is kept and the
// two behind it are never reached. ApplyPresentRewards steps over nulls, which takes the total
// from 1 to 3.
TEST_F(RewardsTest, AnEmptyEntryStopsAGrantUnlessItIsADailyOne) {
    Level.Start();
    auto& rewards = Get<RewardsLogicManager>();
    try {
        rewards.ApplyRewards({Gems(1), nullptr, Gems(2)}, "Test");
        ADD_FAILURE() << "An empty entry was passed over";
    } catch (const Engine::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "rewardInfo");
    }
    EXPECT_EQ(Gems(), 1) << "what came before it stays granted";
    rewards.ApplyPresentRewards({nullptr, Gems(2), nullptr}, "Test");
    EXPECT_EQ(Gems(), 3);
}

// A label shortens large amounts, 1500 becoming "1.5 K", and the amount label puts a plus in
// front. Cards carry the plus in their plain label already, and a box has an empty amount label
// because it has no amount to show.
TEST_F(RewardsTest, EachKindHasItsIconAndTexts) {
    using namespace RewardsHelper;
    Level.Start();
    const ManagerCardRewardInfo cards{"Manager_Rice", 3};
    EXPECT_EQ(GetDefaultRewardIcon(*Gems(1), true), "Icon_Currency_Hard");
    EXPECT_EQ(GetDefaultOfferRewardIconResource("GemPack_1"), "Icon_Reward_Currency_Hard");
    EXPECT_EQ(GetDefaultRewardIcon(cards, true), "Portrait_Manager_Rice_512");
    EXPECT_EQ(GetDefaultRewardIcon(*Box("LootBox_Small_Level1"), false), "Chest_1_Icon");
    EXPECT_EQ(GetDefaultRewardLabel(*Gems(1500)), "1.5 K");
    EXPECT_EQ(GetDefaultRewardAmountLabel(*Gems(1500)), "+1.5 K");
    EXPECT_EQ(GetDefaultRewardLabel(cards), "+3");
    EXPECT_EQ(GetDefaultRewardAmountLabel(*Box("LootBox_Small_Level1")), "");
}

class LootBoxesTest : public EconomyTest {
protected:
    using Container = RandomItemLootBoxDropContainerDef;

    // Makes a container with a single drop, so the gem amount in the result tells which container
    // was picked. The limit caps how often one opening may use it.
    static auto Holding(double gems, int weight, int limit, bool guaranteed = false) {
        return Record<Container>(&Container::RewardDrops, std::vector<RewardDropDef>{{1, Gems(gems)}},
                                 &Container::Weight, weight, &Container::TriggerLimit, limit, &Container::IsGuaranteed,
                                 guaranteed);
    }

    /// The amounts that one opening of such a box gives.
    std::vector<double> Open(LootBoxDef box) {
        // Replaces the definition under the same id, so each call can open a different box while
        // the profile goes on counting openings of "Box".
        Level.Defs().MainGame.LootBoxes.LootBoxes["Box"] = std::move(box);
        Get<LootBoxesLogicManager>().OpenLootBox("Box", "Test");
        std::vector<double> amounts;
        for (const IRewardInfo& reward : Get<LootBoxesLogicManager>().LootBoxOpenQueue.back().Rewards) {
            // std::get throws for any other kind of reward, so boxes opened through this helper
            // may hold currency only.
            amounts.push_back(std::get<CurrencyRewardInfo>(reward).Amount);
        }
        return amounts;
    }
};

// The box's own reward comes first, then both guaranteed containers, even the one of weight 0.
// Nine draws follow, but the container of 20 has used its single turn and the one of 300 has no
// weight, so only the container of 1 is left, twice. That makes 4000 + 20 + 300 + 1 + 1 = 4322.
TEST_F(LootBoxesTest, GuaranteedContainersComeFirstAndCountTowardsTheirLimits) {
    Level.Start();
    EXPECT_THAT(Open({.ContainersDropCounts = {{9, 1}},
                      .DropContainers = {Holding(1, 5, 2), Holding(20, 5, 1, true), Holding(300, 0, 9, true)},
                      .GuaranteedRewards = {Gems(4000)}}),
                ElementsAre(4000, 20, 300, 1, 1));
    EXPECT_EQ(Gems(), 4322);
}

// Takes the weight away at each of the three levels of choice in turn: the number of draws, the
// container, and the drop inside it. With nothing to choose from, the opening ends empty instead
// of failing, and it still counts as an opening.
TEST_F(LootBoxesTest, ADrawWithoutAnyWeightYieldsNothing) {
    Level.Start();
    const auto weightlessDrop = Holding(1, 1, 1);
    weightlessDrop->RewardDrops[0].Weight = 0;
    EXPECT_THAT(Open({.ContainersDropCounts = {{1, 0}}, .DropContainers = {Holding(1, 1, 1)}}), ElementsAre());
    EXPECT_THAT(Open({.ContainersDropCounts = {{1, 1}}, .DropContainers = {Holding(1, 0, 1)}}), ElementsAre());
    EXPECT_THAT(Open({.ContainersDropCounts = {{1, 1}}, .DropContainers = {weightlessDrop}}), ElementsAre());
    EXPECT_EQ(Level.Data().Main.LootBoxes.LootBoxes.at("Box").OpenCount, 3);
}

// An outer box grants its contents before it joins the queue itself, so the inner one is already
// there. The placement "Chest" is handed down through both boxes to the gems.
TEST_F(LootBoxesTest, AnInnerBoxIsQueuedBeforeTheOuter) {
    Level.Defs().MainGame.LootBoxes.LootBoxes = {{"Outer", {.GuaranteedRewards = {Box("Inner")}}},
                                                 {"Inner", {.GuaranteedRewards = {Gems(7)}}}};
    Level.Start();
    Get<RewardsLogicManager>().ApplyReward(*Box("Outer"), "Chest");
    EXPECT_EQ(Get<LootBoxesLogicManager>().LootBoxOpenQueue.front().LootBoxId, "Inner");
    EXPECT_EQ(Get<LootBoxesLogicManager>().LootBoxOpenQueue.back().LootBoxId, "Outer");
    EXPECT_THAT(Reported("currencyget", "placement"), ElementsAre("Chest"));
}

class ManagersTest : public EconomyTest {
protected:
    // Definitions have to be in place before Start. The cost and bonus tables are indexed by
    // level: hiring reads row 1, the next upgrade row 2, and the rows past the maximum level of 2
    // must stay out of reach.
    ManagersTest() {
        ManagersDef& defs = Level.Defs().MainGame.Managers;
        defs.ManagerUpgradesMaxLevel = 2;
        for (auto& [tier, costs] : defs.UpgradeRequirements) {
            costs.UpgradeTable = {{}, {2, 10}, {3, 20}, {4, 30}};
        }
        auto& managers = defs.Managers;
        // Row 0 holds tempting values on purpose: a manager who isn't hired yet must give no
        // bonus, whatever his first row says.
        managers.at(Chef).Bonus = Record<ChefManagerBonusDef>(
            &ChefManagerBonusDef::SpeedUpMultiplier, 2.0f, &ChefManagerBonusDef::MasterpieceMultiplier, 3.0f,
            &ChefManagerBonusDef::LevelBonuses, std::vector<ChefManagerBonusLevelDef>{{50, 50}, {100, 25}, {0, 60}});
        using IslandBonus = ProductionPointManagerBonusDef;
        managers.at("Manager_Rice").Bonus =
            Record<IslandBonus>(&IslandBonus::TargetProductionPointId, Rice, &IslandBonus::LevelBonuses,
                                std::vector<ProductionPointManagerBonusLevelDef>{{9, 9}, {1.5f, 10}, {2, 20}});
        Level.Start();
    }

    // Looks the manager up on each call, so no reference is carried across a Restart.
    ManagersLogicManager& Managers() const { return Get<ManagersLogicManager>(); }

    static constexpr const char* Chef = ManagerConstants::ChefManagerId;
    static constexpr const char* Rice = "ProductionPoint_Rice";
};

// Hiring costs 2 cards and 10 currency, so 20 cards and 100 become 18 and 90; the upgrade costs 3
// and 20, leaving 15 and 70. A balance of 9 is one short, and plenty of currency doesn't help a
// manager without cards. Hiring is not reported as a character upgrade, only the step to level 2
// is.
TEST_F(ManagersTest, HiringAndUpgradingCostCardsAndCurrencyAndAreSaved) {
    Managers().AddManagerCards(Chef, 20, "Test");
    Level.SetBalance(9, "ManagerUpgrade");
    EXPECT_FALSE(Managers().IsAnyManagerReadyToUpgrade() || Managers().TryUpgradeManager(Chef, "Hire"));
    Level.SetBalance(100, "ManagerUpgrade");
    EXPECT_FALSE(Managers().TryUpgradeManager("Manager_Rice", "Hire"));
    EXPECT_TRUE(Managers().CheckIfManagerCanBeUnlocked(Chef) && Managers().TryUpgradeManager(Chef, "Hire"));
    EXPECT_THAT(Reported("currencyspend", "item"), ElementsAre("Hire_Manager_Chef"));
    EXPECT_THAT(Reported("character_upgrade", "character_level"), ElementsAre());

    Level.Restart();
    EXPECT_THAT(Managers().GetManagerData(Chef), testing::FieldsAre(1, 18));
    EXPECT_TRUE(Managers().TryUpgradeManager(Chef, "Upgrade"));
    // At the maximum level both the paid and the free way refuse, and neither takes cards or
    // currency.
    EXPECT_FALSE(Managers().TryUpgradeManager(Chef, "Upgrade") || Managers().UpgradeManagerNoCharge(Chef));
    EXPECT_THAT(Managers().GetManagerData(Chef), testing::FieldsAre(2, 15));
    EXPECT_EQ(Level.Balance("ManagerUpgrade"), 70);
    EXPECT_THAT(Reported("character_upgrade", "character_level"), ElementsAre("2"));
}

// The rows of expected values are unhired, level 1 and level 2. Unhired, the island keeps a
// neutral multiplier of 1 and no extra capacity, and at the top the "next level" value repeats the
// current one.
TEST_F(ManagersTest, AnIslandsBonusFollowsItsOwnManagerOnceHired) {
    const auto& bonuses = Get<ManagerBonusLogicManager>();
    for (const auto& expected : {std::tuple{1.0f, 0.0, 1.5f}, {1.5f, 10.0, 2.0f}, {2.0f, 20.0, 2.0f}}) {
        EXPECT_EQ(std::tuple(bonuses.GetProductionPointSpeedMultiplier(Rice),
                             bonuses.GetProductionPointExtraCapacity(Rice),
                             bonuses.GetNextLevelProductionPointSpeedMultiplier(Rice)),
                  expected);
        Managers().UpgradeManagerNoCharge("Manager_Rice");
    }
    EXPECT_EQ(bonuses.GetProductionPointSpeedMultiplier("Nowhere"), 1);
}

TEST_F(ManagersTest, TheChefRollsAtTheChancesOfHisLevel) {
    // Counts how many of 1000 rolls give exactly this multiplier. A roll that misses its chance
    // gives 1.
    const auto hits = [&](auto roll, float multiplier) {
        return std::ranges::count_if(std::views::iota(0, 1000),
                                     [&](int) { return (Get<ManagerBonusLogicManager>().*roll)() == multiplier; });
    };
    const auto speedUp = &ManagerBonusLogicManager::GenerateChefSpeedUpMultiplier;
    const auto masterpiece = &ManagerBonusLogicManager::GenerateChefMasterpieceMultiplier;
    EXPECT_EQ(hits(speedUp, 1), 1000);
    Managers().UpgradeManagerNoCharge(Chef);
    // The chance at level 1 is 25 percent, so about 250 hits are expected with a standard
    // deviation near 14; the bounds leave more than three deviations on either side. The other
    // checks use chances of 0 and 100 percent and can be exact.
    EXPECT_THAT(hits(speedUp, 2), testing::AllOf(testing::Gt(200), testing::Lt(300)));
    EXPECT_EQ(hits(masterpiece, 3), 1000);
    Managers().UpgradeManagerNoCharge(Chef);
    EXPECT_EQ(hits(masterpiece, 1), 1000);
}

class GlobalLevelsTest : public EconomyTest {
protected:
    GlobalLevelLogicManager& Levels() const { return Get<GlobalLevelLogicManager>(); }
};

// One coin short is refused and the exact price is enough, leaving 0. Reputation belongs to the
// level left behind, so it is back at 1 on the new one, and the cards come from the box that the
// purchase opened.
TEST_F(GlobalLevelsTest, APurchaseTakesThePriceDropsTheLevelAndOpensTheNewBox) {
    Level.Start();
    Get<ReputationLevelLogicManager>().CheatSetReputationLevel(3);
    Level.SetBalance(Level.LevelDef(2).UnlockPrice - 1);
    EXPECT_FALSE(Levels().TryUpgradeGlobalLevel());
    Level.SetBalance(Level.LevelDef(2).UnlockPrice);
    EXPECT_TRUE(Levels().TryUpgradeGlobalLevel());
    EXPECT_EQ(Level.Balance(), 0);
    EXPECT_EQ(Get<LootBoxesLogicManager>().LootBoxOpenQueue.back().LootBoxId,
              Level.LevelDef(2).LootBoxReward.LootBoxId);
    Level.Restart();
    EXPECT_EQ(Levels().GlobalLevelId(), "Level2");
    EXPECT_EQ(Get<ReputationLevelLogicManager>().GetReputationLevel(), 1);
    EXPECT_GT(Get<ManagersLogicManager>().GetManagerCards("Manager_Shrimp"), 0);
}

// Index 0 of the order isn't a level to buy, so three entries end at level 2. Five entries would
// reach index 4, but the third level is the ceiling all the same.
TEST_F(GlobalLevelsTest, NothingIsSoldBeyondTheLastListedLevelOrTheThird) {
    auto& order = Level.Defs().MainGame.GlobalLevels.GlobalLevelsOrder;
    Level.Start();
    for (const auto& [entries, last] : {std::pair{5, 3}, {3, 2}}) {
        order.resize(entries, "Level3");
        Levels().CheatSetGlobalLevel(last);
        // Ample money, so a refusal can't be due to the price, and the unchanged balance shows
        // that nothing was charged.
        Level.SetBalance(1e30);
        EXPECT_TRUE(Levels().IsMaxLevel());
        EXPECT_FALSE(Levels().TryUpgradeGlobalLevel() || Levels().CheatSetGlobalLevel(entries));
        EXPECT_EQ(Level.Balance(), 1e30);
    }
}

TEST_F(GlobalLevelsTest, ALevelCanBeBoughtFromInsideTheBillThatPaysForIt) {
    // One coin above the starting money, so the first bill paid by a guest is enough to trigger
    // the purchase.
    Level.LevelDef(3).UnlockPrice = Level.LevelDef(2).InitialValues.Currencies.at(0).Amount + 1;
    Level.Start(2);
    // The purchase runs inside the wallet's own event, while the code that collected the bill is
    // still on the stack and will continue on the old level.
    Wallet().OnCurrencyGet.Subscribe([&](const std::string&, double) { Levels().TryUpgradeGlobalLevel(); });
    ASSERT_TRUE(Level.RunUntil([&] { return Levels().GlobalLevelIndex() == 3; }));

    // Until the reload the old level runs on, and must leave the new one's records alone.
    Level.Run(30);
    EXPECT_TRUE(Level.LevelData().ReputationLevel.QuestsData.empty() && Level.LevelData().RestaurantData.Cooks.empty());
    Level.ReloadLevel();
    const double start = Level.Balance();
    EXPECT_TRUE(Level.RunUntil([&] { return Level.Balance() > start; }));
}

using StatisticsTest = EconomyTest;

// The restart resets the session clock but not the installation time: 5 minutes in this session,
// 120 + 5 since the first launch.
TEST_F(StatisticsTest, TheFirstLaunchStaysWhileEachRunStartsASession) {
    Level.Start();
    LetPass(2h);
    Level.Restart();
    LetPass(5min);
    auto& statistics = Get<GameStatisticsLogicManager>();
    EXPECT_EQ(statistics.GetTimeFromSessionStartPassed(), 5min);
    EXPECT_EQ(statistics.GetTimeFromInstallationPassed(), 125min);

    std::vector<int> minutes;
    statistics.OnGlobalTimeMinutesPassedFromInstallation.Subscribe([&](int value) { minutes.push_back(value); });
    // The minutes are read from what follows the last colon, or from the whole text without one.
    // An empty tail and "7x", which is not entirely a number, are ignored without raising the
    // event.
    for (const char* timer : {"Since:Install:30", "45", "Since:", "Since:7x"}) {
        statistics.HandleTimeFromInstallationPassed(timer);
    }
    EXPECT_THAT(minutes, ElementsAre(30, 45));
}

} // namespace
} // namespace Testing

/*
 * Drives the quests of a reputation rank, and the daily tasks that run on the same quest logic, by
 * doing in the game what their triggers count. A test writes quests into the definitions, starts
 * the level, spends money, upgrades things or lets time pass, and then reads progress, gems and
 * reported events. Levels are reloaded and restarted in between, because progress is kept in
 * records that outlast the processors built over them. Both fixtures end with handlers that change
 * the quests while these are being processed.
 */
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "logic/economy_test.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"

namespace Testing {
namespace {

using namespace Definitions;
using namespace Game::FeaturesLogic;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Trigger = std::shared_ptr<QuestTriggerBaseDef>;
using CurrencyType = QuestTriggerCurrencyType;

class QuestsTest : public EconomyTest {
protected:
    // After the target come pairs of a member pointer and its value, which Record() uses to fill
    // the trigger.
    template <class Kind>
    static Trigger Goal(double target, auto... members) {
        return Record<Kind>(&Kind::TargetValue, target, members...);
    }
    // Is fulfilled by the mere start of the quest, which gives tests a quest ready to be
    // collected.
    static Trigger EnterGame() { return Goal<EnterGameQuestTriggerDef>(1); }
    static Trigger Currency(CurrencyType type, double target, const std::string& currencyId) {
        using Def = CurrencyQuestTriggerDef;
        return Goal<Def>(target, &Def::Type, type, &Def::CurrencyId, currencyId);
    }
    static ReputationLevelQuestDef Quest(Trigger trigger, int priority = 0, Reward reward = Gems(1)) {
        return {{std::move(trigger)}, priority, std::move(reward)};
    }

    /// On the second global level, whose restaurant works from the start.
    ReputationLevelDef& Rank(int level) { return Level.LevelDef(2).ReputationLevels.ReputationLevels.at(level); }
    void Start(std::vector<ReputationLevelQuestDef> quests) {
        Rank(1).ReputationLevelQuests = std::move(quests);
        // Rewards of daily tasks would mix with the gems that the tests count.
        Level.LevelDef(2).DailyTasks.DailyTasks.clear();
        Level.Start(2);
    }

    ReputationLevelLogicManager& Reputation() const { return Get<ReputationLevelLogicManager>(); }
    QuestsLogic& Quests() const { return Reputation().Quests(); }
    // Throws if no quest is running. Once quest 0 is collected, this is the next one that runs.
    IQuestLogicProcessor& First() const { return *Quests().QuestProcessors().at(0); }
    std::vector<int> Running() const {
        std::vector<int> ids;
        std::ranges::transform(Quests().QuestProcessors(), back_inserter(ids), &IQuestLogicProcessor::Id);
        return ids;
    }
};

// Quest 1 has the lower priority, so 0, 2 and 3 run first, 4 takes the place of 0, and 1 comes up
// when the others are gone. The gems are five quests at 1 plus the rank's 100.
TEST_F(QuestsTest, ThreeOfTheHighestPriorityRunAndCollectingThemAllOpensTheNextRank) {
    Rank(1).Rewards = {Gems(100)};
    Start({Quest(EnterGame(), 2), Quest(EnterGame(), 1), Quest(EnterGame(), 2), Quest(EnterGame(), 2),
           Quest(EnterGame(), 2)});
    EXPECT_FALSE(Quests().TryCollectQuest(1));
    const std::vector<std::vector<int>> waves = {{0, 2, 3}, {2, 3, 4}, {3, 4}, {4}, {1}};
    for (const auto& wave : waves) {
        // Too early in each wave; the unchanged list of running quests shows that the rank does
        // not rise yet.
        Reputation().UpgradeReputationLevel();
        ASSERT_EQ(Running(), wave);
        EXPECT_TRUE(Quests().TryCollectQuest(wave[0]));
        EXPECT_FALSE(Quests().TryCollectQuest(wave[0]));
    }
    EXPECT_EQ(Reputation().GetCurrentLevelProgress01(), 1);
    Reputation().UpgradeReputationLevel();
    Level.Restart();
    EXPECT_EQ(Reputation().GetReputationLevel(), 2);
    EXPECT_EQ(Reputation().GetCurrentLevelProgress01(), 0);
    EXPECT_EQ(Gems(), 105);
}

// The 4 spent before the reload and the 1 after it must add up in one record. For two quests,
// available and start are reported twice in all, so the rebuilt level repeats neither.
TEST_F(QuestsTest, ARecordIsStartedAndReportedOnceHoweverOftenItIsRebuilt) {
    Start({Quest(EnterGame()), Quest(Currency(CurrencyType::Spend, 10, "Soft"))});
    Wallet().Spend("Soft", 4, "Thing", "Test");
    Level.ReloadLevel();
    Quests().TryCollectQuest(0);
    Wallet().Spend("Soft", 1, "Thing", "Test");
    EXPECT_EQ(First().QuestData().Value, 5);
    EXPECT_THAT(Reported("quest", "status"),
                ElementsAre("finish", "available", "start", "available", "start", "finish"));
}

// Owning 12 completes the first quest, and spending it all does not undo that. After the reload
// its target of 20 is above the recorded 12, yet it stays complete; the second has 12 spent
// against a target lowered from 50 to 5.
TEST_F(QuestsTest, CompletionIsLatchedAndSurvivesAChangeOfTheTarget) {
    const Trigger own = Currency(CurrencyType::Own, 10, "Hard");
    const Trigger spend = Currency(CurrencyType::Spend, 50, "Hard");
    Start({Quest(own), Quest(spend)});
    Wallet().Add("Hard", 12, "Test");
    Wallet().Spend("Hard", 12, "Thing", "Test");
    EXPECT_EQ(First().QuestData().Value, 12);
    // The definitions share these trigger objects with the test, so the new targets are in place
    // when the level is rebuilt.
    own->TargetValue = 20;
    spend->TargetValue = 5;
    Level.ReloadLevel();
    EXPECT_TRUE(First().IsCompleted());
    EXPECT_TRUE(Quests().TryCollectQuest(0) && Quests().TryCollectQuest(1));
    EXPECT_EQ(Gems(), 2);
}

TEST_F(QuestsTest, IncomeFixesATargetAtTheStartAndAPrizeAtCompletion) {
    using Def = SoftByIncomeAmountQuestTriggerDef;
    Start({Quest(Goal<Def>(1, &Def::IncomePerMinuteMultiplier, 3.0f, &Def::Type, CurrencyType::Earn)),
           Quest(EnterGame(), 0, Income(10))});
    // Taken before UnlockEverything(), which can change the income. The target of 3 times and the
    // prize of 10 times this figure must be kept, not worked out again after the restart.
    const double income = Get<IncomeLogicManager>().IncomePerMinute();
    ASSERT_GT(income, 0);
    Level.UnlockEverything();
    Level.SetBalance(0);
    Level.Save();
    Level.Restart();
    EXPECT_TRUE(Quests().TryCollectQuest(1));
    EXPECT_EQ(Level.Balance(), 10 * income);
    EXPECT_EQ(First().GetTargetValue(), 3 * income);
    EXPECT_EQ(First().QuestData().Value, 0) << "a prize is not earned";
    EXPECT_TRUE(Level.RunUntil([&] { return First().IsCompleted(); }, 1200));
}

TEST_F(QuestsTest, EachKindOfTriggerFollowsItsOwnDeed) {
    const std::string salmon = "ProductionPoint_Salmon", rice = "ProductionPoint_Rice", chef = "Manager_Chef";
    const auto restaurant = [&]() -> auto& { return Get<RestaurantLogicManager>(); };
    const auto points = [&]() -> auto& { return Get<ProductionPointsLogicManager>(); };
    const auto transports = [&]() -> auto& { return Get<TransportsLogicManager>(); };
    const auto upgrade = [&](std::string id, ProductionPointStat stat) {
        return [&, id, stat] {
            // Unlocks a point that is still locked and otherwise upgrades it. For rice, the first
            // deed is therefore the unlocking and the second is the first upgrade.
            points().UnlockProductionPointNoCharge(id) || points().GetProductionPointLogic(id).TryUpgrade(stat);
        };
    };
    const auto trainChef = [&] { Get<ManagersLogicManager>().UpgradeManagerNoCharge(chef); };
    const auto storage = ProductionPointStat::StorageCapacity;
    using AnyStat = UpgradeProductionPointAnyStatQuestTriggerDef;
    using Stat = UpgradeProductionPointStatQuestTriggerDef;
    using Fridge = UpgradeFridgeSlotQuestTriggerDef;

    // The lists show how progress is measured. A target level counts from level 1: for level 3,
    // one upgrade gives (2 - 1) / (3 - 1) = 0.5. A number of upgrades counts from zero, so 1 of 2
    // is 0.5 too. A target index of 2 is reached by the second unlocking, since index 0 is there
    // from the start. Lists of nothing but zeros belong to deeds on another point or another stat.
    const struct {
        Trigger Goal;
        std::function<void()> Deed;
        /// After each repetition of the deed.
        std::vector<float> Progress;
    } cases[] = {
        {Goal<UnlockCookQuestTriggerDef>(1, &UnlockCookQuestTriggerDef::CookIndex, 2),
         [&] { restaurant().Upgrades().CheatUnlockNextCook(); },
         {0, 1}},
        {Goal<UnlockCarrierQuestTriggerDef>(1, &UnlockCarrierQuestTriggerDef::CarrierIndex, 2),
         [&] { restaurant().Carriers().CheatUnlockNextCarrier(); },
         {0, 1}},
        {Goal<UnlockTransportQuestTriggerDef>(1, &UnlockTransportQuestTriggerDef::TransportIndex, 2),
         [&] { transports().CheatUnlockNextTransport(TransportType::Truck); },
         {0, 1}},
        {Goal<UnlockRecipeQuestTriggerDef>(1, &UnlockRecipeQuestTriggerDef::RecipeId, "Onigiri"),
         [&] { Get<RecipesLogicManager>().GetRecipeLogic("Onigiri").TryUnlockRecipeForAds(); },
         {1}},
        {Goal<UnlockProductionPointQuestTriggerDef>(1, &UnlockProductionPointQuestTriggerDef::ProductionPointId, rice),
         upgrade(rice, storage),
         {1}},
        {Goal<UpgradeCookQuestTriggerDef>(3),
         [&] { restaurant().Cooks().GetCookLogic(0).TryUpgradeLevel(); },
         {0.5, 1}},
        {Goal<UpgradeCarrierQuestTriggerDef>(3),
         [&] { restaurant().Carriers().GetCarrierLogic(0).TryUpgradeLevel(); },
         {0.5, 1}},
        {Goal<UpgradeTransportQuestTriggerDef>(3),
         [&] { transports().GetTruckTransportLogic(0).TryUpgradeLevel(); },
         {0.5, 1}},
        {Goal<Fridge>(3, &Fridge::FridgeSlotIngredientResourceId, "Salmon"),
         [&] { restaurant().Fridges().TryUpgradeFridgeSlotCapacity("Salmon"); },
         {0.5, 1}},
        {Goal<UpgradeManagerToLevelQuestTriggerDef>(3, &UpgradeManagerToLevelQuestTriggerDef::ManagerId, chef),
         trainChef,
         {0, 0.5, 1}},
        {Goal<UpgradeManagersQuestTriggerDef>(2), trainChef, {0.5, 1}},
        {Currency(CurrencyType::Earn, 4, "Hard"), [&] { Wallet().Add("Hard", 2, "Test"); }, {0.5, 1}},
        {Goal<AnyStat>(2, &AnyStat::AnyProductionPoint, true), upgrade(rice, storage), {0, 0.5, 1}},
        {Goal<AnyStat>(3, &AnyStat::ProductionPointId, rice), upgrade(rice, storage), {0, 0.5, 1}},
        {Goal<AnyStat>(2, &AnyStat::ProductionPointId, salmon), upgrade(rice, storage), {0, 0}},
        {Goal<Stat>(2, &Stat::ProductionPointId, salmon, &Stat::Stat, storage), upgrade(salmon, storage), {0.5, 1}},
        {Goal<Stat>(2, &Stat::ProductionPointId, salmon), upgrade(salmon, storage), {0}},
        {Goal<Stat>(3, &Stat::AnyProductionPoint, true, &Stat::Stat, storage, &Stat::UpgradeType,
                    QuestUpgradeType::TargetLevel),
         upgrade(rice, storage),
         {0, 0.5, 1}},
    };
    Start({});
    for (int number = 0; const auto& [goal, deed, progress] : cases) {
        SCOPED_TRACE(fmt::format("case {}", number++));
        // The quests are replaced before the reload that builds them. Setting the level again
        // clears what earlier cases unlocked and upgraded; the rice point, for one, has to be
        // locked again.
        Rank(1).ReputationLevelQuests = {Quest(goal)};
        Get<GlobalLevelLogicManager>().CheatSetGlobalLevel(2);
        Level.ReloadLevel();
        Level.SetBalance(1e9);
        EXPECT_EQ(First().GetProgress01(), 0);
        for (const float expected : progress) {
            deed();
            EXPECT_EQ(First().GetProgress01(), expected);
            EXPECT_EQ(First().IsCompleted(), expected == 1);
        }
    }
}

TEST_F(QuestsTest, ServingHarvestingAndTakeawaysAreCountedAsTheRestaurantRuns) {
    using Mine = MineIngredientResourceQuestTriggerDef;
    Start({Quest(Goal<ServeClientsQuestTriggerDef>(999)), Quest(Goal<Mine>(9999, &Mine::IngredientResourceId, "Rice")),
           Quest(Goal<CompleteTakeawayOrdersQuestTriggerDef>(9))});
    // Indexed by quest id: bills paid, rice harvested, takeaway orders completed. The first two
    // are counted from events alongside the quests; the third is known to be one.
    std::array<double, 3> expected = {0, 0, 1};
    auto& points = Get<ProductionPointsLogicManager>();
    points.UnlockProductionPointNoCharge("ProductionPoint_Rice");
    points.OnIngredientResourceMined.Subscribe(
        [&](auto, const std::string& resource, double amount) { expected[1] += resource == "Rice" ? amount : 0; });
    Get<RestaurantLogicManager>().Orders().OnOrderBillPaid.Subscribe([&](auto...) { ++expected[0]; });
    auto& takeaways = Get<TakeawayOrdersLogicManager>();
    Level.Run(60);
    takeaways.SelectAndStartOrder(0);
    ASSERT_TRUE(Level.RunUntil([&] { return takeaways.State() == TakeawayOrdersState::Finished; }));
    takeaways.CollectRewardForActiveOrder(false);
    for (const auto& quest : Quests().QuestProcessors()) {
        // Without this, a run in which nothing happened would pass as 0 == 0.
        EXPECT_GT(quest->QuestData().Value, 0);
        EXPECT_EQ(quest->QuestData().Value, expected.at(quest->Id()));
    }
}

// A cook starts at level 1, so there are no levels between start and target, and progress must be
// 1 instead of 0 / 0.
TEST_F(QuestsTest, AQuestThatStartsBeyondItsTargetShowsAFullBar) {
    Start({Quest(Goal<UpgradeCookQuestTriggerDef>(1))});
    EXPECT_EQ(First().GetProgress01(), 1);
}

// Collecting inside the completion handler and raising the rank inside the collection handler
// replaces the quests while they are being worked through. The gems are 5 from the quests of rank
// 1, its reward of 100, and 1 from the first quest of rank 2.
TEST_F(QuestsTest, QuestsCanBeClaimedAndTheRankRaisedFromInsideTheirOwnHandlers) {
    Rank(1).Rewards = {Gems(100)};
    Rank(2).ReputationLevelQuests = {Quest(EnterGame()), Quest(Currency(CurrencyType::Spend, 5, "Hard"))};
    Start({Quest(Goal<ServeClientsQuestTriggerDef>(1), 1), Quest(EnterGame()), Quest(EnterGame()), Quest(EnterGame()),
           Quest(EnterGame())});
    // A copy of the list, which keeps the processors of rank 1 at hand after the rank has changed.
    const auto shown = Quests().QuestProcessors();
    Quests().OnQuestCompleted.Subscribe([&](int index) { Quests().TryCollectQuest(index); });
    Quests().OnQuestCollected.Subscribe([&](int) { Reputation().UpgradeReputationLevel(); });
    ASSERT_TRUE(Level.RunUntil([&] { return Reputation().GetReputationLevel() == 2; }));
    EXPECT_EQ(Gems(), 106);
    EXPECT_THAT(Running(), ElementsAre(1));
    EXPECT_TRUE(shown.at(0)->IsCollected());
    Wallet().Spend("Hard", 2, "Thing", "Test");
    EXPECT_EQ(First().QuestData().Value, 2);
}

// Sets up two tasks a day: one done by entering the game, worth as many gems as the level's
// number, and one done by spending 5 soft, worth 10. The first chest holds 1000 gems and the
// second nothing, so a gem total tells which rewards were paid.
class DailyTasksTest : public QuestsTest {
protected:
    /// The clock starts at noon.
    void Start(int refreshHour) {
        for (int level = 1; level <= 2; ++level) {
            Level.LevelDef(level).DailyTasks = {
                refreshHour,
                {Gems(1000), nullptr},
                {{{EnterGame()}, {Gems(level)}}, {{Currency(CurrencyType::Spend, 5, "Soft")}, {nullptr, Gems(10)}}}};
        }
        Level.Start();
        Level.Step();
    }

    DailyTasksLogicManager& Daily() const { return Get<DailyTasksLogicManager>(); }
    void FinishTasks() { Wallet().Spend("Soft", 5, "Thing", "Test"); }
    void Wait(std::chrono::hours time) {
        // The clock is moved first; the level then runs for a while so that the refresh can take
        // place.
        LetPass(time);
        Level.Run(11);
    }
};

// At noon the hour of 14 is two hours off, but the first refresh is tomorrow's, 26 hours on, and
// the next comes a day later, at 50. The one gem is from the finished task that the refresh
// collects.
TEST_F(DailyTasksTest, TasksMadeBeforeTheRefreshHourLastUntilThatHourTomorrow) {
    Start(14);
    EXPECT_EQ(Daily().GetDateTimeToNextRefresh(), Core::FromUnixMilliseconds(HeadlessLevel::StartTimeMs) + 26h);
    Wait(25h);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Daily().GetDateTimeToNextRefresh(), Core::FromUnixMilliseconds(HeadlessLevel::StartTimeMs) + 26h);
    Wait(1h);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Daily().GetDateTimeToNextRefresh(), Core::FromUnixMilliseconds(HeadlessLevel::StartTimeMs) + 50h);
}

// The refresh collects 1 + 10 for the first day and opens chest 0. On the second day the test
// collects both tasks itself, which opens chest 1 without a refresh: 11 + 11 + 1000 = 1022. The
// row starts over at the refresh after that.
TEST_F(DailyTasksTest, EachFullDayUnlocksAChestAndTheRowRenewsOnceAllAreTaken) {
    Start(10);
    FinishTasks();
    EXPECT_FALSE(Daily().TryCollectDailyReward(0));
    Wait(24h);
    EXPECT_EQ(Gems(), 11) << "the refresh collects what was left";
    EXPECT_TRUE(Daily().GetDailyTaskRewardUnlocked(0) && !Daily().GetDailyTaskRewardUnlocked(1));
    FinishTasks();
    EXPECT_TRUE(Daily().Quests().TryCollectQuest(0) && Daily().Quests().TryCollectQuest(1));
    EXPECT_FALSE(Daily().IsAnyTaskCompleted());
    EXPECT_TRUE(Daily().TryCollectDailyReward(0) && Daily().TryCollectDailyReward(1));
    EXPECT_FALSE(Daily().TryCollectDailyReward(0) || Daily().IsAnyChestReady());
    EXPECT_EQ(Gems(), 1022);
    EXPECT_TRUE(Daily().GetDailyTaskRewardCollected(0));
    Wait(24h);
    EXPECT_FALSE(Daily().GetDailyTaskRewardCollected(0) || Daily().GetDailyTaskRewardUnlocked(0));
}

// The day began on level 1, so its tasks and their 1 gem stay those of level 1 after the change.
// The next day is made from level 2 and pays 2, which gives 3 in all.
TEST_F(DailyTasksTest, TheDayOutlivesAChangeOfLevelAndIsCountedOnce) {
    Start(10);
    Get<GlobalLevelLogicManager>().CheatSetGlobalLevel(2);
    Level.ReloadLevel();
    Wallet().Spend("Soft", 3, "Thing", "Test");
    EXPECT_EQ(Daily().Quests().QuestProcessors().at(1)->QuestData().Value, 3);
    Wait(24h);
    EXPECT_EQ(Gems(), 1);
    Wait(24h);
    EXPECT_EQ(Gems(), 3);
}

// While the refresh collects the finished tasks, the handlers try to claim them too, and none may
// be paid twice. The new day's first task completes at once and is claimed by a handler: 1 + 10 +
// 1 = 12.
TEST_F(DailyTasksTest, TheRefreshSurvivesHandlersThatClaimTasks) {
    Start(10);
    FinishTasks();
    Wallet().OnCurrencyGet.Subscribe([&](const std::string&, double) { Daily().Quests().TryCollectQuest(1); });
    Daily().Quests().OnQuestCompleted.Subscribe([&](int index) { Daily().Quests().TryCollectQuest(index); });
    Wait(24h);
    EXPECT_EQ(Gems(), 12);
    EXPECT_TRUE(Daily().GetDailyTaskRewardUnlocked(0) && !Daily().GetDailyTaskRewardUnlocked(1));
}

// The handler removes the level as soon as one task is collected. The next level has to pay the
// rest of the 11 gems, open the chest and begin new tasks with none collected.
TEST_F(DailyTasksTest, ARefreshThatAHandlerCutsShortIsFinishedByTheNextLevel) {
    Start(10);
    FinishTasks();
    Daily().Quests().OnQuestCollected.Subscribe([&](int) { Level.UninstallLevel(); });
    Wait(24h);
    Level.InstallLevel();
    Level.Step();
    EXPECT_EQ(Gems(), 11);
    EXPECT_TRUE(Daily().IsAnyChestReady());
    EXPECT_EQ(Daily().Quests().GetCollectedQuestsCount(), 0);
}

} // namespace
} // namespace Testing

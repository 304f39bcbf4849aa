/*
 * Runs the whole application, from launch to quit, and checks its life cycle: starts, soft
 * restarts, level reloads, saving, purchases and failures. The tests drive it frame by frame and
 * follow it mainly through the captured log, whose lines mark when a task has completed, an
 * exception was handled or the application was destroyed. Broken content or a prepared profile is
 * put in place before the step that reads it. Objects resolved from the game scope belong to the
 * current run, so they are resolved afresh after a restart.
 */
#include "app/running_game_test.h"
#include "core/coroutines/coroutine_manager.h"
#include "core/errors/error_handler.h"
#include "core/logging/graylog_sink.h"
#include "core/logging/logger.h"
#include "core/managers/manager_calls.h"
#include "core/purchases/purchases_manager.h"
#include "definitions/definitions_holder.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "platform/service_sheet.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "services/game_state/game_part_controller.h"
#include "services/game_state/game_state_controller.h"
#include "services/restart/game_restarter.h"
#include "services/saving/save_trigger_manager.h"
#include "support/log_server.h"

#include "generated/resource_map.h"
#include <gmock/gmock.h>

namespace AppSystems {
namespace {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;
using Engine::Preferences;

class ApplicationTest : public Testing::RunningGameTest {
protected:
    /// Steps until a line with this text is logged once more.
    void AwaitLog(std::string_view text) {
        // Counted on entry, so a line logged before the call does not end the wait. Start the
        // action and await its log without stepping in between, or the line may be missed.
        const int before = _log.Count(text);
        for (int frame = 0; frame < 600 && _log.Count(text) == before; ++frame) {
            _engine.Step();
        }
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_GT(_log.Count(text), before) << text;
    }

    void AwaitLoaded() {
        AwaitLog("Task LoadGameTask completed");
        // Lets the work that follows the load settle before a test looks at the game or takes a
        // census.
        _engine.Wait(1);
    }

    /// Objects, coroutines and subscriptions.
    static std::array<int, 3> Census() {
        return {static_cast<int>(Engine::Scenes::FindAllOfType<Engine::Transform>(true).size()),
                Get<Core::CoroutineManager>().RunningCount(), Engine::Subscription::LiveCount()};
    }
};

TEST_F(ApplicationTest, StartsIntoALevelAndQuitsWithoutSaving) {
    Launch();
    AwaitLoaded();
    std::string tasks;
    for (const std::string& line : _log.Lines) {
        if (const auto end = line.find("Task completed in"); end != std::string::npos) {
            // The search goes back from the word "Task" to the space before the name, and that
            // space is kept as the separator. From "InitDataTask completed in" preceded by a space
            // comes " InitData", which is why the expected text also begins with a space.
            const auto start = line.rfind(' ', end);
            tasks += line.substr(start, end - start);
        }
    }
    EXPECT_EQ(tasks, " InitBrevantoSdk SetThreadPriority ClearMemory InitSocialNetworks LoadLocalization"
                     " LoadDefinitions InitData InitAds LoadResources LoadAudioResources LoadGame SetThreadPriority");
    EXPECT_TRUE(DependencyScope::Game().TryResolve<RestaurantLogicManager>());
    EXPECT_EQ(Engine::Scenes::ActiveScene(), "Level1");
    EXPECT_FALSE(Get<Core::ErrorHandler>().ExceptionsProcessed());

    // With the key removed just before quitting, a save made on the way out would bring it back
    // and be noticed.
    Preferences::DeleteKey("Profile");
    _engine.Runtime().Quit();
    EXPECT_EQ(_log.Count("App Destroyed"), 1);
    EXPECT_FALSE(DependencyScope::Game().TryResolve<GameContext>());
    EXPECT_FALSE(Preferences::HasKey("Profile"));
}

TEST_F(ApplicationTest, SoftRestartsComeBackToTheSavedGameAndDoNotGrow) {
    Launch();
    AwaitLoaded();
    // Written straight into the profile data, then saved, so the value can reach the later runs
    // only through the saved profile.
    Get<GameContext>().Data->Common.Currencies.Currencies.at("Hard").Value = 1234;
    Get<SaveTriggerManager>().SaveData();

    // A set keeps equal counts once, so a single entry at the end means that all twenty restarts
    // left the same numbers of objects, coroutines and subscriptions. The first census comes after
    // the first restart, so the initial launch is not compared.
    std::set<std::array<int, 3>> counts;
    for (int restart = 0; restart < 20; ++restart) {
        GameRestarter::Restart(GameRestartReason::Cheat);
        // The second request in the same frame must melt into the first: twenty rounds give 20
        // destroyed applications below, not 40.
        GameRestarter::Restart(GameRestartReason::Cheat);
        AwaitLoaded();
        counts.insert(Census());
    }

    EXPECT_EQ(counts.size(), 1) << testing::PrintToString(counts);
    EXPECT_EQ(_log.Count("App Destroyed"), 20);
    EXPECT_EQ(Get<CurrenciesLogicManager>().GetValue("Hard"), 1234);
}

TEST_F(ApplicationTest, ARestartOrAQuitIsSafeAtEveryFrameOfAStart) {
    Launch();
    // Each round lets the start run one frame longer than the last before the next restart cuts it
    // off: after 1 frame, then 2, then 3. The loop ends with the first start that gets through, so
    // each earlier stage has been interrupted once.
    for (int frames = 1; _log.Count("Task LoadGameTask completed") == 0; ++frames) {
        // Stops the loop if a start never completes, which would otherwise run without end.
        ASSERT_LT(frames, 200);
        GameRestarter::Restart(GameRestartReason::Cheat);
        _engine.Step(frames);
    }
    GameRestarter::Restart(GameRestartReason::Cheat);
    // Two frames in, the new start is still under way, so the quit below lands in the middle of
    // it.
    _engine.Step(2);
    _engine.Runtime().Quit();
    EXPECT_EQ(_log.Count("App Destroyed"), _log.Count("App Created"));
    // Spelled as the log spells it; a corrected spelling would match no line and the check would
    // pass whatever happened.
    EXPECT_EQ(_log.Count("occured"), 0);
}

TEST_F(ApplicationTest, ReloadsRenewTheLevelAndAnnounceTheGameOnce) {
    Launch();
    int gameLoads = 0;
    int levelLoads = 0;
    // Subscribed before the load has finished, so the first load counts too. The level
    // subscription below comes after it and counts reloads only.
    Get<IGameStateController>().OnGameLoaded.Subscribe([&] { ++gameLoads; });
    AwaitLoaded();
    Get<IGamePartController>().OnLevelInitialized.Subscribe([&] { ++levelLoads; });
    // Kept for their addresses alone. A level reload replaces the restaurant manager, so the old
    // pointer must not be dereferenced afterwards, while the rewards manager belongs to the game
    // part and stays.
    const auto* restaurant = &Get<RestaurantLogicManager>();
    const auto* rewards = &Get<RewardsLogicManager>();

    Get<IGameStateController>().ReloadLevelForCurrentGamePart();
    _engine.Wait(1);
    EXPECT_NE(&Get<RestaurantLogicManager>(), restaurant);
    EXPECT_EQ(&Get<RewardsLogicManager>(), rewards);

    // Two requests in one frame are both carried out, unlike two restarts: one reload before and
    // two here make the 3 level loads expected below.
    Get<IGameStateController>().ReloadLevelForCurrentGamePart();
    Get<IGameStateController>().ReloadLevelForCurrentGamePart();
    _engine.Wait(1);
    EXPECT_EQ(levelLoads, 3);

    // Reloading the part builds the level again but does not announce the game a second time, so
    // gameLoads stays at 1.
    Get<IGameStateController>().ReloadCurrentGamePart();
    _engine.Wait(1);
    EXPECT_TRUE(DependencyScope::Game().TryResolve<RestaurantLogicManager>());
    EXPECT_EQ(gameLoads, 1);
    EXPECT_FALSE(Get<Core::ErrorHandler>().ExceptionsProcessed());
}

/// Each name as "CALL NAME", in the order given.
std::vector<std::string> Calls(std::string_view call, const std::vector<std::string_view>& names) {
    std::vector<std::string> calls;
    for (const std::string_view name : names) {
        calls.push_back(fmt::format("{} {}", call, name));
    }
    return calls;
}

// Appends the parts in the order given, so the expected call lists below read as the sequence in
// time.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Records each manager call from launch to quit and compares the whole sequence, so a missing,
// additional or misplaced call fails. When a manager is added or moved, its name has to be put at
// the same place in the matching list here.
TEST_F(ApplicationTest, EachListOfManagersStartsAndStopsInTheOrderOfItsRegistration) {
    const std::vector<std::string_view> application{"PlayerPrefsManager",
                                                    "BrevantoSdkGameManager",
                                                    "CoroutineManager",
                                                    "UnhandledExceptionManager",
                                                    "ResourceManager",
                                                    "SoundManager",
                                                    "LocalizationManager",
                                                    "PoolManager",
                                                    "UiManager",
                                                    "UiMaterialManager",
                                                    "AnalyticsEventManager",
                                                    "LocalNotificationsManager",
                                                    "ScenesManager",
                                                    "BackButtonManager",
                                                    "ViewBuilderManager",
                                                    "GameStateController",
                                                    "HardTutorialProxySwapperManager",
                                                    "SocialManager",
                                                    "MediationAdManager",
                                                    "UnlockUiManager",
                                                    "GameAdManager",
                                                    "PurchasesManager",
                                                    "OffersLogicManager",
                                                    "SaveTriggerManager"};
    const std::vector<std::string_view> global{"CameraSoftFollowController", "GameScreensController",
                                               "CurrenciesLogicManager", "PurchasesLogicManager"};
    const std::vector<std::string_view> part{"GlobalLevelLogicManager", "DynamicAdPlacementsManager",
                                             "LootBoxesLogicManager", "RewardsLogicManager",
                                             "GameStatisticsLogicManager"};
    const std::vector<std::string_view> level{"AdOffersLogicManager",         "ReputationLevelLogicManager",
                                              "ManagersLogicManager",         "ManagerBonusLogicManager",
                                              "ProductionPointsLogicManager", "RecipesLogicManager",
                                              "WarehouseLogicManager",        "RestaurantLogicManager",
                                              "TransportsLogicManager",       "LevelStateLogicManager",
                                              "IncomeLogicManager",           "DailyTasksLogicManager",
                                              "TakeawayOrdersLogicManager",   "ShopLogicManager"};
    const std::vector<std::string_view> views{
        "OffersViewController",           "VfxCommonViewController", "LootBoxesViewController",
        "WarehouseViewController",        "LobbyDialogsController",  "RestaurantViewController",
        "ProductionPointsViewController", "TransportViewController", "EnvironmentViewController"};
    // What a start of the game part looks like, used both for the first load and for the reload.
    // The level's managers are all initialised before the first PostInit, so in PostInit they can
    // rely on one another, and the views come last, when the logic is ready.
    const auto partStart =
        Join({Calls("Init", part), Calls("Init", level), Calls("PostInit", level), Calls("Init", views)});

    std::vector<std::string> calls;
    // Declared after the list, so it is destroyed before it, while the list that the subscriber
    // writes to still exists.
    const Engine::Lifetime watching;
    // Subscribed before Launch, since the application managers are initialised first and their
    // calls would otherwise be lost.
    Core::ManagerCalls().Subscribe(watching.GetToken(), [&](std::string_view call, const std::type_info& manager) {
        calls.push_back(fmt::format("{} {}", call, Engine::ShortName(manager)));
    });
    Launch();
    AwaitLoaded();
    EXPECT_EQ(calls, Join({Calls("Init", application), Calls("Init", global), partStart}));

    calls.clear();
    Get<IGameStateController>().ReloadCurrentGamePart();
    _engine.Wait(1);
    // The part and its views stop before the level's logic, and each list stops in its starting
    // order. The application and global managers do not appear, as a reload leaves them running.
    EXPECT_EQ(calls, Join({Calls("Uninit", part), Calls("Uninit", views), Calls("Uninit", level), partStart}));

    calls.clear();
    _engine.Runtime().Quit();
    // The quit goes through the application's list backwards, so a manager stops before those it
    // was started after. No Uninit is expected for the other lists here.
    EXPECT_EQ(calls, Calls("Uninit", {application.rbegin(), application.rend()}));
}

TEST_F(ApplicationTest, ALevelReloadThatFailsDoesNotHoldUpTheNextOne) {
    Launch();
    AwaitLoaded();
    int levelLoads = 0;
    Get<IGamePartController>().OnLevelInitialized.Subscribe([&] { ++levelLoads; });
    // Read before the file is overridden, so that the sound scene can be put back after the
    // failure.
    const std::string scene = Engine::Assets::ReadFile("scenes", "Level1.json");

    // A lone brace is not valid JSON, so the reload fails while it reads the scene.
    _engine.AddContent("scenes/Level1.json", "{");
    Get<IGameStateController>().ReloadLevelForCurrentGamePart();
    AwaitLog("ContentException occured");
    _engine.AddContent("scenes/Level1.json", scene);
    Get<IGameStateController>().ReloadLevelForCurrentGamePart();
    _engine.Wait(1);

    // Only the second reload gets as far as announcing a level; the failed one counts for nothing.
    EXPECT_EQ(levelLoads, 1);
    EXPECT_TRUE(Engine::Scenes::IsLoaded("Level1"));
    EXPECT_TRUE(DependencyScope::Game().TryResolve<RestaurantLogicManager>());
}

TEST_F(ApplicationTest, TheRemoteLogFollowsTheLevelSwitchThatTheApplicationBinds) {
    const Testing::LogServer server;
    const auto file = Engine::Files::DataFolder() / "settings.json";
    // Doubled braces come out of the format as single ones, and the one plain pair takes the port.
    // With port 5000 the text ends in "GraylogPort": 5000 and two closing braces.
    Engine::Files::WriteAtomically(file, fmt::format(R"({{"ApplicationSettings": {{"SendToGraylog": true,
        "GraylogHost": "127.0.0.1", "GraylogPort": {}}}}})",
                                                     server.Port));
    _game.emplace(_engine.Runtime(), file);

    auto& remoteLevel = Get<Core::LoggingLevelSwitch>();
    EXPECT_EQ(remoteLevel.MinimumLevel, Core::LogLevel::Error);
    // The switch is bound as the object itself; asking for the shared pointer that holds it must
    // find nothing.
    EXPECT_FALSE(DependencyScope::Application().TryResolve<std::shared_ptr<Core::LoggingLevelSwitch>>());
    // The remote level starts at Error, which would hold a warning back. The warning arrives only
    // if the log sink reads this very switch, and reads it at the time of the message.
    remoteLevel.MinimumLevel = Core::LogLevel::Warning;
    Core::Logger::For<ApplicationTest>().Warning("Low on {ingredient}", "rice");
    EXPECT_EQ(Engine::DataNode::Parse(server.Receive(), "message")["short_message"].AsString(), "Low on rice");
}

TEST_F(ApplicationTest, APurchasePaidJustBeforeARestartIsGrantedOnce) {
    Launch();
    AwaitLoaded();
    // Each purchase of the definitions must be known to the shop under its product id, or it could
    // not be offered.
    for (const auto& [key, purchase] : Get<GameContext>().Defs->Purchases.Purchases) {
        EXPECT_TRUE(Get<Core::PurchasesManager>().GetProductMetadata(purchase.GamePurchaseId)) << key;
    }
    const double gems = Get<CurrenciesLogicManager>().GetValue("Hard");
    // The callback fails the test if it is called, since the run that asked for the purchase is
    // gone before the grant.
    Get<Core::PurchasesManager>().PurchaseProduct("GemPack_1", {}, [](const auto&...) { ADD_FAILURE(); }, {});
    _engine.Step(3);
    // No frame is stepped between paying and the first restart below, so the payment has to be
    // picked up by the next run.
    Engine::Scenes::FindOfType<Platform::ServiceSheet>()->Close(true);

    for (int restart = 0; restart < 2; ++restart) {
        GameRestarter::Restart(GameRestartReason::Cheat);
        AwaitLoaded();
        // The first round shows that the 80 gems are granted, the second that they are not granted
        // again. From 100 gems, both rounds must read 180; a repeated grant would give 260.
        EXPECT_EQ(Get<CurrenciesLogicManager>().GetValue("Hard"), gems + 80);
    }
}

TEST_F(ApplicationTest, AnUnreadableProfileStopsTheLoaderAndStaysAsItIs) {
    Preferences::SetString("Profile", "{");
    Launch();
    AwaitLog("ContentException occured");
    // A long wait, so that a later task or a delayed save would have had time to run and touch the
    // profile.
    _engine.Wait(40);

    EXPECT_EQ(_log.Count("Task LoadDefinitionsTask completed"), 1);
    EXPECT_EQ(_log.Count("Task InitDataTask completed"), 0);
    EXPECT_EQ(Preferences::GetString("Profile"), "{");
    // An unreadable profile stops the loading but does not count as a failed process, unlike the
    // broken content in the last two tests.
    EXPECT_FALSE(_game->HasFailed());
}

TEST_F(ApplicationTest, AProfileWhoseLevelCannotBeLoadedStaysAsItIs) {
    // The level has saved by the time that its views come upon the unknown state.
    const std::string newer = R"({"Pets": ["Cat"], "Main": {"CurrentLevel":
        {"RestaurantData": {"Cooks": [{"Unlocked": true, "State": 9}]}}}})";
    // Compared as text at the end, so even a save that merely dropped an entry such as "Pets"
    // would be noticed.
    Preferences::SetString("Profile", newer);
    Launch();
    AwaitLog("Exception occured");
    _engine.Wait(20);
    EXPECT_EQ(Preferences::GetString("Profile"), newer);
}

TEST_F(ApplicationTest, TheFirstExceptionOfAnEngineCallbackReachesTheErrorHandler) {
    Launch();
    AwaitLoaded();
    for (int count = 0; count < 2; ++count) {
        // Guard catches the exception and records it, so the loop goes on. The handler reports the
        // first one only, while the engine keeps both, as the two counts below show.
        Engine::Log::Guard([] { throw Engine::Exception("Burnt rice"); });
        _engine.Step(2);
    }
    EXPECT_EQ(_log.Count("UnhandledExceptionWrapperException occured"), 1);
    EXPECT_EQ(_engine.TakeExceptions().size(), 2);
}

TEST_F(ApplicationTest, AManagerThatCannotStartEndsTheProcess) {
    // The empty dictionary is put in place before Launch, because the localization manager reads
    // it while the application starts.
    _engine.AddContent("localization/DefaultDictionary.csv", "");
    Launch();
    _engine.Step(2);

    EXPECT_EQ(_log.Count("The game cannot start: localization/DefaultDictionary.csv"), 1);
    EXPECT_TRUE(_game->HasFailed());
    EXPECT_TRUE(_engine.Runtime().HasQuit());
    // The failure comes so early that no game context has been bound.
    EXPECT_FALSE(DependencyScope::Game().TryResolve<GameContext>());
}

TEST_F(ApplicationTest, ABrokenSystemTemplateEndsTheProcess) {
    // The first entry of the pack is enough; the path is built as the engine looks templates up,
    // by name under "templates/".
    _engine.AddContent("templates/" + Generated::ResourceMap::SystemUiPack.at(0) + ".json", "{");
    Launch();
    AwaitLog("App Destroyed");

    EXPECT_EQ(_log.Count("The game cannot start"), 1);
    EXPECT_TRUE(_game->HasFailed());
}

} // namespace
} // namespace AppSystems

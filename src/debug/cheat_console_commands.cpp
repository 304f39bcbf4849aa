/*
 * Holds the table of console commands and the helpers behind them. An entry pairs a name and its
 * parameters with a function that converts the words and then calls a helper or a service.
 * Services are resolved from the game scope when a command runs, so the table can be listed before
 * they exist. A helper that can't do its work throws a CheatRefusal, which CheatLine turns into a
 * refused result, as it does a DependencyException.
 */
#include "debug/cheat_console_commands.h"

#include "core/errors/error_handler.h"
#include "core/injection/dependency_scope.h"
#include "core/notifications/local_notifications_service.h"
#include "debug/cheat_parameters.h"
#include "debug/console/debug_console.h"
#include "debug/dialogs/dialog_debug_income.h"
#include "debug/dialogs/dialog_debug_inspector.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/game_ad_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/main_game_part_context.h"
#include "services/game_state/game_state_controller.h"
#include "services/restart/game_restarter.h"
#include "services/settings/build_info.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/framework/view_builder_manager.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace RuntimeDebug {
namespace {

using namespace AppSystems;
using namespace CheatArguments;
using namespace CheatParameters;
using namespace Game::FeaturesLogic;
using Definitions::PlacementConstants::Cheat;

constexpr int TestNotificationId = 1700;

template <typename Service>
Service& Get() {
    return Core::DependencyScope::Game().Resolve<Service>();
}

/// For a service that is there from the start, but of no use until a level runs.
template <typename Service>
Service& GetInLevel() {
    // The result is dropped: resolving the restaurant's manager serves only as a test that a level
    // runs. If it throws, the command ends before the wanted service is touched.
    Get<RestaurantLogicManager>();
    return Get<Service>();
}

Core::Logger Log() {
    return Core::Logger::For<CheatConsoleCommands>();
}

// The comparison is exact, yet the tester may type "TRUE": a flag is a choice, so CheatLine has
// replaced the word with the table's spelling before the command runs.
bool IsTrue(const std::string& flag) {
    return flag == "true";
}

void ShowRewardedAd() {
    // Neither callback captures anything, so both can be called after this function has returned.
    const auto onFail = [](AdsFailedAction action, int code, const std::string& text) {
        Log().Warning("Ads Show: Fail. Failed Action: {0}, Code: {1}, Description: {2}", action, code, text);
    };
    GetInLevel<GameAdManager>().ShowRewardedAd([] { Log().Warning("Ads Show: Success"); }, onFail, "cheat");
}

void ThrowException() {
    // Thrown and caught on the spot, so that the error handler gets a real exception through
    // current_exception. Nothing leaves this function because of the throw, so the console doesn't
    // see the command as refused.
    try {
        throw Engine::NotImplementedException();
    } catch (...) {
        Get<Core::ErrorHandler>().Process(std::current_exception());
    }
}

void ShowFrameCounter(bool show) {
    auto* console = Engine::Scenes::FindOfType<DebugConsole>();
    if (console == nullptr) {
        throw CheatRefusal("Only a testing build has the frame counter");
    }
    console->SetFrameCounterShown(show);
}

void ShowDebugInspector() {
    auto& views = GetInLevel<Ui::ViewBuilderManager>();
    // An inspector already on the Tutorial layer is left as it is, so repeating the command does
    // not ask for a second one.
    if (!views.TryGetViewOfType<DialogDebugInspector>(Ui::UiLayers::Tutorial)) {
        views.ShowDebugInspector();
    }
}

void ShowDebugIncome(bool show) {
    auto& views = GetInLevel<Ui::ViewBuilderManager>();
    // Looked up for both cases: showing asks for an overlay only if none was found, while hiding
    // passes the result on as it is, even when it is empty.
    const auto overlay = views.TryGetViewOfType<DialogDebugIncome>(Ui::UiLayers::DevelopmentOverlay);
    if (!show) {
        views.CloseDialog(overlay);
    } else if (!overlay) {
        views.ShowDebugIncome();
    }
}

void AddCurrency(const std::string& currencyId, double amount) {
    auto& currencies = Get<CurrenciesLogicManager>();
    // Tests the sum, not the amount, which Amount has already found finite. A balance of 1e308 and
    // an amount of 1e308 are both finite, but together they pass the largest double and become
    // infinite. The test comes before Add so that a refusal leaves the balance as it was.
    if (!std::isfinite(currencies.GetValue(currencyId) + amount)) {
        throw CheatRefusal("{} cannot hold that much", currencyId);
    }
    currencies.Add(currencyId, amount, Cheat);
}

void SetGlobalLevel(int index) {
    // The reload below is reached only when the manager has accepted the index, so a refused index
    // leaves the running level alone.
    if (!Get<GlobalLevelLogicManager>().CheatSetGlobalLevel(index)) {
        throw CheatRefusal("There is no global level {}", index);
    }
    Get<IGameStateController>().ReloadLevelForCurrentGamePart();
}

void SetReputationLevel(int level) {
    if (!Get<ReputationLevelLogicManager>().CheatSetReputationLevel(level)) {
        throw CheatRefusal("There is no reputation level {}", level);
    }
}

void AddManagerCards(const std::string& managerId, int count) {
    // Subtracting from the maximum avoids the overflow that count plus total could cause in the
    // test itself. With 2147483000 cards held there is room for 647, so 647 passes and 648 is
    // refused.
    if (count > std::numeric_limits<int>::max() - Get<MainGamePartContext>().MainData().Managers.TotalManagerCount) {
        throw CheatRefusal("The managers cannot hold that many cards");
    }
    Get<ManagersLogicManager>().AddManagerCards(managerId, count, Cheat);
}

void UnlockAllManagers() {
    auto& managers = Get<ManagersLogicManager>();
    // Goes through the same ids that the managerId parameter offers, and leaves managers that are
    // already unlocked untouched.
    for (const std::string& id : ManagerId.Completions()) {
        if (!managers.CheckIfManagerIsUnlocked(id)) {
            // One card is given only where there is none, before the upgrade is tried; cards
            // already held are not added to. The upgrade's result is not read, so one manager that
            // can't be upgraded does not stop the rest.
            if (managers.GetManagerCards(id) == 0) {
                managers.AddManagerCards(id, 1, Cheat);
            }
            managers.TryUpgradeManager(id, Cheat);
        }
    }
}

void ScheduleLocalNotification(int delaySeconds) {
    // The service is a temporary made for this one call. Only the delay comes from the tester, and
    // the notification has the same id each time.
    Core::LocalNotificationsService(Get<Platform::INotificationCenter>())
        .Schedule(TestNotificationId, "Default", "small", "large", delaySeconds, "Test", "Test");
}

void UnlockProductionPoint(const std::string& id) {
    if (!Get<ProductionPointsLogicManager>().UnlockProductionPointNoCharge(id)) {
        throw CheatRefusal("{} is unlocked already, or not on this level", id);
    }
}

void UnlockAllProductionPoints() {
    for (const std::string& id : ProductionPointId.Completions()) {
        // The result is ignored here, unlike in UnlockProductionPoint: a point that is unlocked
        // already is no reason to stop before the others.
        Get<ProductionPointsLogicManager>().UnlockProductionPointNoCharge(id);
    }
}

void AddToFridge(const Words& resourceIds, double amount) {
    for (const std::string& id : resourceIds) {
        // TryAddIngredient needs somewhere to write what it added. Neither that nor its result is
        // read, so the command counts as done whatever the fridges took.
        double added = 0;
        Get<RestaurantLogicManager>().Fridges().TryAddIngredient(id, amount, added);
    }
}

void UnlockTransport(const std::string& typeName) {
    Definitions::TransportType type{};
    // Looks the enumerator up by its exact name. The word is a choice, so it arrives as "Truck" or
    // "Ship" even if it was typed in another case.
    boost::describe::enum_from_string(typeName.c_str(), type);
    Get<TransportsLogicManager>().CheatUnlockNextTransport(type);
}

} // namespace

// The table is a local static, built on the first call and shared from then on, so the pointers
// that CommandOf returns into it stay valid between calls. Run is a plain function pointer, so an
// entry's lambda can't capture. The place of a parameter in the braces is its index in args;
// change the two together. Entries index args without a check because CheatLine runs a command
// only when there is one word for each parameter.
std::span<const CheatCommand> CheatConsoleCommands::All() {
    using Args = const Words&;
    // clang-format off
    static const CheatCommand commands[] = {
        {"ShowRewardedAd", {}, [](Args) { ShowRewardedAd(); }},
        {"CanShowAd", {Flag("can")}, [](Args args) { Get<GameAdManager>().SetAdsActive(IsTrue(args[0])); }},
        {"SetNoAds", {Flag("has")}, [](Args args) { Get<GameAdManager>().SetNoAds(IsTrue(args[0])); }},
        {"SendTestAnalytics", {}, [](Args) { GetInLevel<AnalyticsEventManager>().SendTest(); }},
        {"PrintVersion", {}, [](Args) { Log().Information("Version\n{buildInfo}", Get<BuildInfo>().ToString()); }},
        {"RestartGame", {}, [](Args) { GameRestarter::Restart(GameRestartReason::Cheat); }},
        {"SetTimeScale", {TimeScale}, [](Args args) { Engine::Time::SetTimeScale(Number(args[0])); }},
        {"ThrowException", {}, [](Args) { ThrowException(); }},
        {"FPSCounter", {Flag("enable")}, [](Args args) { ShowFrameCounter(IsTrue(args[0])); }},
        {"DebugInspector", {}, [](Args) { ShowDebugInspector(); }},
        {"ShowMediationDebugger", {}, [](Args) { Get<Platform::IAdMediation>().ShowMediationDebugger(); }},
        {"AddCurrency", {CurrencyId, CurrencyAmount}, [](Args args) { AddCurrency(args[0], Amount(args[1])); }},
        {"ClearCurrency", {CurrencyId}, [](Args args) { Get<CurrenciesLogicManager>().Clear(args[0]); }},
        {"SetGlobalLevel", {GlobalLevel}, [](Args args) { SetGlobalLevel(Count(args[0])); }},
        {"ShowDebugIncome", {Flag("show")}, [](Args args) { ShowDebugIncome(IsTrue(args[0])); }},
        {"ForceRecalculateIncome", {}, [](Args) { Get<IncomeLogicManager>().ForceRecalculateIncomePerMinute(); }},
        {"OpenLootBox", {LootBoxId},
         [](Args args) { Get<Game::FeaturesView::LootBoxesViewController>().OpenLootBoxAndShowDialog(args[0], {}, Cheat); }},
        {"AddManagerCards", {ManagerId, ManagerCards}, [](Args args) { AddManagerCards(args[0], Count(args[1])); }},
        {"UpgradeManagerNoCharge", {ManagerId},
         [](Args args) { Get<ManagersLogicManager>().UpgradeManagerNoCharge(args[0]); }},
        {"UnlockAllManagers", {}, [](Args) { UnlockAllManagers(); }},
        {"ScheduleLocalNotification", {{"delaySeconds"}}, [](Args args) { ScheduleLocalNotification(Count(args[0])); }},
        {"UnlockProductionPoint", {ProductionPointId}, [](Args args) { UnlockProductionPoint(args[0]); }},
        {"UnlockAllProductionPoints", {}, [](Args) { UnlockAllProductionPoints(); }},
        {"UnlockAllRecipes", {}, [](Args) { Get<RecipesLogicManager>().CheatUnlockAllRecipes(); }},
        {"SetReputationLevel", {ReputationLevel}, [](Args args) { SetReputationLevel(Count(args[0])); }},
        {"UnlockNextCook", {}, [](Args) { Get<RestaurantLogicManager>().Upgrades().CheatUnlockNextCook(); }},
        {"UnlockNextCarrier", {}, [](Args) { Get<RestaurantLogicManager>().Carriers().CheatUnlockNextCarrier(); }},
        {"AddIngredientResourceToFridge", {IngredientResourceId, IngredientAmount},
         [](Args args) { AddToFridge({args[0]}, Amount(args[1])); }},
        {"AddAllIngredientResourceToFridge", {IngredientAmount},
         [](Args args) { AddToFridge(IngredientResourceId.Completions(), Amount(args[0])); }},
        {"UnlockTransport", {TransportType}, [](Args args) { UnlockTransport(args[0]); }},
        {"ClearWarehouse", {}, [](Args) { Get<WarehouseLogicManager>().CheatClear(); }},
        {"SkipTutorial", {}, [](Args) { Get<Game::HardTutorials::HardTutorialController>().CancelAndSkipAll(); }},
        {"RestoreTutorial", {TutorialLineId},
         [](Args args) { Get<MainGamePartContext>().Data().HardTutorial.LineSavePoints.erase(args[0]); }},
    };
    // clang-format on
    return commands;
}

void CheatConsoleCommands::AddIngredientResourceToWarehouse(const std::string& ingredientResourceId,
                                                            const std::string& value) {
    double added = 0;
    // Amount applies the console's rules to the value, so "1.5" is refused. This path does not
    // pass through CheatLine, so a CheatRefusal or DependencyException goes straight to the
    // caller.
    Get<WarehouseLogicManager>().TryAddIngredient(ingredientResourceId, Amount(value), added);
}

} // namespace RuntimeDebug

/*
 * Provides a fixture that runs the game in a level and offers shortcuts for bringing it into the
 * state a test needs. SetUp launches the game and waits for the first level; StartLevel switches
 * to another and waits in the same way. The presence of the restaurant view controller in the game
 * scope is the sign that a level is ready. The accessors resolve their object on each call, so a
 * test can use them again after a level change.
 */
#pragma once

#include "app/running_game_test.h"
#include "core/errors/error_handler.h"
#include "definitions/definitions_holder.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "services/context/launch_settings.h"
#include "services/game_state/game_state_controller.h"
#include "view/restaurant/restaurant_view.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/world/main_level_scene_installer.h"

namespace Testing {

/// The whole game on its shipped content, in the harbour; the tutorial never starts.
class HarbourTest : public RunningGameTest {
protected:
    using People = Game::FeaturesView::RestaurantViewController;

    static auto& Restaurant() { return Get<Game::FeaturesLogic::RestaurantLogicManager>(); }
    static auto& Scene() { return Get<Game::FeaturesView::MainLevelSceneInstaller>(); }
    // The configuration depends on the number of unlocked cooks, so a reference taken before
    // HireCooks may describe an earlier layout.
    static auto& Layout() { return Get<People>().GetConfiguration(Restaurant().Cooks().UnlockedCooksCount()); }

    void SetUp() override {
        Launch();
        AwaitNextLevel();
        _engine.Wait(1);
    }

    // An exception that the game itself has handled still fails the test.
    void TearDown() override { EXPECT_FALSE(Get<Core::ErrorHandler>().ExceptionsProcessed()); }

    /// Returns in the frame in which the level's views have been set up.
    void AwaitNextLevel() {
        const auto& scope = Core::DependencyScope::Game();
        // Waits for the old level to go first; otherwise its controller would satisfy the second
        // wait at once.
        RunUntil([&] { return scope.TryResolve<People>() == nullptr; });
        RunUntil([&] {
            if (auto* launch = scope.TryResolve<AppSystems::LaunchSettings>()) {
                // Set while waiting, as soon as the settings can be resolved, and so before this
                // method returns.
                launch->SkipTutorial = true;
            }
            return scope.TryResolve<People>() != nullptr;
        });
    }

    void StartLevel(int index) {
        // The level is chosen before the reload, which then builds it.
        Get<Game::FeaturesLogic::GlobalLevelLogicManager>().CheatSetGlobalLevel(index);
        Get<AppSystems::IGameStateController>().ReloadLevelForCurrentGamePart();
        AwaitNextLevel();
    }

    // Only raises the number: with 3 cooks unlocked, asking for 1 changes nothing.
    static void HireCooks(int count) {
        while (Restaurant().Cooks().UnlockedCooksCount() < count) {
            Restaurant().Upgrades().CheatUnlockNextCook();
        }
    }

    /// Every production point, vehicle and carrier.
    static void OpenSupplyChain() {
        auto& points = Get<Game::FeaturesLogic::ProductionPointsLogicManager>();
        for (const auto& point : points.DefOnLevel().LevelProductionPoints) {
            points.UnlockProductionPointNoCharge(point.ProductionPointId);
        }
        auto& transports = Get<Game::FeaturesLogic::TransportsLogicManager>();
        for (const auto type : {Definitions::TransportType::Ship, Definitions::TransportType::Truck}) {
            // A negative index means that nothing of this type is left to unlock, which ends the
            // loop.
            while (transports.GetNextTransportIndexToUnlock(type) >= 0) {
                transports.CheatUnlockNextTransport(type);
            }
        }
        while (Restaurant().Carriers().GetNextCarrierIdToUnlock() >= 0) {
            Restaurant().Carriers().CheatUnlockNextCarrier();
        }
    }

    static void HireManagers() {
        using namespace Game::FeaturesLogic;
        const auto& defs = *InstalledLevel::Current().MainDefs;
        // Currency and cards are handed out before the upgrade that is to use them.
        Get<CurrenciesLogicManager>().Add(defs.GamePartCommon.CurrencyIdManagerUpgrade, 1e6, "Test");
        for (const auto& [id, def] : defs.Managers.Managers) {
            Get<ManagersLogicManager>().AddManagerCards(id, 100, "Test");
            Get<ManagersLogicManager>().TryUpgradeManager(id, "Test");
        }
    }
};

} // namespace Testing

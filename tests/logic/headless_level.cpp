/*
 * Builds the game's services and managers without views and drives them frame by frame. Start
 * creates an Application, which binds the services and starts the managers that outlive a level;
 * InstallLevel then adds the level's own managers. Each Step runs the engine, ticks the rules by
 * the same time and lets Walk finish the walks that views would otherwise report. Managers find
 * each other through the global dependency scopes, so the old Application must be gone before a
 * new one is built. The definitions and the profile belong to HeadlessLevel and outlive the
 * Application.
 */
#include "logic/headless_level.h"

#include "core/injection/bound_objects.h"
#include "core/serialization/serializer.h"
#include "definitions/definitions_loader.h"
#include "engine/base/deferred_release.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/runtime.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "logic/game_events/game_events_aggregator.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/level_state/level_state_logic_manager.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "logic/shop/shop_logic_manager.h"
#include "logic/statistics/game_statistics_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "platform/attribution/local_attribution_service.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"
#include "services/context/main_game_part_context.h"
#include "services/game_state/game_state_controller.h"
#include "services/saving/save_trigger_manager.h"
#include "services/time/time_manager.h"
#include "support/test_scheduler.h"

namespace Testing {

using namespace AppSystems;
using namespace Game::FeaturesData;
using namespace Game::FeaturesLogic;
using Core::DependencyScope;

namespace {

// Loaded once per process, because many tests need them. Each HeadlessLevel takes its own copy, so
// a test's edits to its definitions leave this holder unchanged.
const Definitions::DefinitionsHolder& ShippedTables() {
    static const auto tables = [] {
        Definitions::DefinitionsLoader loader;
        loader.LoadFromResources();
        return loader.Defs();
    }();
    return *tables;
}

/// Managers that are bound together and then started in that order.
template <class Manager>
struct Group {
    template <class... Each>
    void Start() {
        // A braced list is evaluated from left to right, so the managers are created in the order
        // of the template arguments. All are bound before the first Init, which can therefore
        // resolve any of them.
        All = {&Objects->Add<Each>()...};
        std::ranges::for_each(All, &Manager::Init);
    }

    void Stop() {
        // All is emptied before the managers are uninitialised, so a second Stop calls none of
        // them again. Unbinding comes last, since Uninit may still resolve other managers.
        std::ranges::for_each(std::exchange(All, {}), &Manager::Uninit);
        Objects->UnbindAll();
    }

    // Shared, so that UninstallLevel can pass the objects on and keep them alive after the group
    // has been replaced.
    std::shared_ptr<Core::BoundObjects> Objects = std::make_shared<Core::BoundObjects>(DependencyScope::Game());
    std::vector<Manager*> All;
};

} // namespace

/// Everything that lasts for one run of the game.
struct HeadlessLevel::Application final : IGameStateController {
    // Order matters here: the context, controller and profiles are bound first, as the services
    // added after them may resolve them. The part's managers start once currencies and the part
    // context are in place. The level's managers are left to InstallLevel.
    explicit Application(HeadlessLevel& owner) : Owner(owner), Context{owner._defs, owner._data} {
        DependencyScope::Application().BindTransient<GameEventsAggregator>();
        Services.Bind(Context);
        Services.Bind<IGameStateController>(*this);
        Services.Bind<ILocalProfileManager>(owner.Profiles);
        Services.Add<TimeManager>(Clock, Context);
        Services.Add<AnalyticsEventManager>(Context, Services.Add<Platform::LocalAttributionService>(), true)
            .InitManager();
        Services.Add<OffersLogicManager>().InitManager();
        Services.Add<SaveTriggerManager>().InitManager();
        auto& currencies = Services.Add<CurrenciesLogicManager>();
        Services.Bind<ICurrencyLogic>(currencies);
        currencies.Init();
        Services.Bind<IGamePartContext>(Services.Add<MainGamePartContext>(Context.Defs->MainGame, Context.Data->Main));
        Part.Start<GlobalLevelLogicManager, LootBoxesLogicManager, RewardsLogicManager, GameStatisticsLogicManager>();
    }

    ~Application() override {
        // Takes things down in the reverse order, level before part, while the services are still
        // bound. Those go afterwards, with the members.
        Level.Stop();
        Part.Stop();
        Owner.Get<OffersLogicManager>().UninitManager();
    }

    const Definitions::DefinitionsHolder& GameContextDefs() const override { return *Context.Defs; }
    Definitions::GamePartType GamePartType() const override { return Context.Data->GamePartType; }
    void ReloadCurrentGamePart() override { ReloadLevelForCurrentGamePart(); }
    void ReloadLevelForCurrentGamePart() override {
        // Waits for the next frame, so that a level manager asking for the reload is not torn down
        // in the middle of its own call.
        Processes.FireOnNextFrame([this] { Owner.ReloadLevel(); });
    }

    HeadlessLevel& Owner;
    GameContext Context;
    // The order of these members is needed: the scheduler uses the clock and the processes use the
    // scheduler. Members are destroyed from the bottom up, so the managers go before what they run
    // on.
    ManualTimeProvider Clock;
    TestScheduler Scheduler{Clock};
    Core::ProcessAggregator Processes{Scheduler.Coroutines};
    Core::BoundObjects Services{DependencyScope::Application()};
    Group<IGameLogicManager> Part;
    Group<ILevelLogicManager> Level;
};

void MemoryProfiles::Save(GameData& state) {
    ++SaveCount;
    if (Writes) {
        Text = Core::SharedSerializer().SerializeString(state);
    }
}

std::shared_ptr<GameData> MemoryProfiles::Load() {
    // Before the first save there is no text. An empty JSON object then stands for a new profile,
    // so Restart works even if nothing was ever saved.
    return Core::SharedSerializer().DeserializeString<GameData>(Text.empty() ? "{}" : Text);
}

HeadlessLevel::HeadlessLevel(Engine::Runtime& runtime)
    : _runtime(runtime),
      _defs(std::make_shared<Definitions::DefinitionsHolder>(ShippedTables())),
      _data(std::make_shared<GameData>()) {
    // The simulated calendar and the log switch below are global to the process, so each new level
    // sets them again, whatever the previous test left behind.
    Engine::Time::SimulateUtc(StartTimeMs);
    Engine::Log::SetPrinting(false);
}

HeadlessLevel::~HeadlessLevel() {
    Engine::Log::SetPrinting(true);
}

Definitions::GlobalLevelDef& HeadlessLevel::LevelDef(int globalLevel) {
    auto& levels = _defs->MainGame.GlobalLevels;
    // The order table turns the level's number into its id, by which the definition is found. at()
    // throws for a number that is not listed.
    return levels.GlobalLevels.at(levels.GlobalLevelsOrder.at(globalLevel));
}

void HeadlessLevel::Start(int globalLevel) {
    // Has to be set before the Application is built, because the managers read the profile as they
    // start.
    _data->Main.GlobalLevel.GlobalLevelIndex = globalLevel;
    _app = std::make_unique<Application>(*this);
    InstallLevel();
    _app->OnGameLoaded.Invoke();
}

void HeadlessLevel::Restart() {
    // Ends the old run first. Start alone would build the new Application while the old one was
    // still bound. Nothing is saved here; edits to the definitions and the calendar time carry
    // over.
    _app.reset();
    _data = Profiles.Load();
    Start(_data->Main.GlobalLevel.GlobalLevelIndex);
}

void HeadlessLevel::Save() {
    Get<SaveTriggerManager>().SaveData();
}

void HeadlessLevel::ReloadLevel() {
    UninstallLevel();
    InstallLevel();
}

void HeadlessLevel::UninstallLevel() {
    _app->Level.Stop();
    // Callers further up the stack may still be inside one of these managers, so the objects live
    // until the frame ends. The exchange leaves an empty group, ready for the next InstallLevel.
    Engine::ReleaseAtFrameEnd(std::exchange(_app->Level, {}).Objects);
}

void HeadlessLevel::InstallLevel() {
    _app->Level.Start<ReputationLevelLogicManager, ManagersLogicManager, ManagerBonusLogicManager,
                      ProductionPointsLogicManager, RecipesLogicManager, WarehouseLogicManager, RestaurantLogicManager,
                      TransportsLogicManager, LevelStateLogicManager, IncomeLogicManager, DailyTasksLogicManager,
                      TakeawayOrdersLogicManager, ShopLogicManager>();
    // These two belong to the part and outlive the level, so they are linked again after each
    // install, once the new level's managers are bound.
    Get<LootBoxesLogicManager>().InjectDependencies();
    Get<RewardsLogicManager>().InjectDependencies();
    // Runs when each manager has been through Init and the links above are made.
    std::ranges::for_each(_app->Level.All, &ILevelLogicManager::PostInit);
}

void HeadlessLevel::Step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        // The engine goes first, because TickRules takes the length of the frame from it. Walk
        // comes last and so sees the state times that this frame has brought.
        _runtime.Step(frameSeconds);
        TickRules();
        Walk();
    }
}

void HeadlessLevel::Run(double seconds) {
    // Rounded, not cut: 0.1f is slightly more than 0.1, so 5 / 0.1f is just under 50, and a plain
    // cast would give 49 frames.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool HeadlessLevel::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double elapsed = 0; elapsed < seconds; elapsed += FrameSeconds) {
        // Asked before each frame, so a condition that holds already costs no time. The check
        // after the loop covers the last frame.
        if (done()) {
            return true;
        }
        Step();
    }
    return done();
}

void HeadlessLevel::TickRules() {
    _app->Clock.Tick(1, Engine::Time::DeltaTime());
}

// Takes the place of the views, which would report that a cook or visitor has arrived. A walk ends
// once its state has lasted WalkSeconds: at 1.5 s and 0.1 s a frame, after about 15 frames.
void HeadlessLevel::Walk() {
    const auto* restaurant = DependencyScope::Game().TryResolve<RestaurantLogicManager>();
    // Between UninstallLevel and InstallLevel there is no restaurant, yet frames may still run.
    if (!restaurant) {
        return;
    }
    for (int index = 0; index < restaurant->Cooks().UnlockedCooksCount(); ++index) {
        CookLogic& cook = restaurant->Cooks().GetCookLogic(index);
        // Measured before the cook's state changes. The else below keeps a cook that has just left
        // the fridge from finishing the next walk on the old time.
        const bool arrived = restaurant->Upgrades().GetCookData(index).StateTimeSeconds >= WalkSeconds;
        if (arrived && cook.State() == CookState::GoToIngredients) {
            cook.ProcessFridgeReached();
        } else if (arrived && cook.State() == CookState::GoToCooking) {
            cook.StartCooking();
        }
    }
    RestaurantOrdersLogic& orders = restaurant->Orders();
    for (const int visitorId : restaurant->Visitors().GetVisitorIds()) {
        const int orderId = orders.GetOrderIdWithVisitorId(visitorId);
        // A negative id means that the visitor has no order, so there is no state time to read.
        if (orderId < 0 || orders.GetOrderData(orderId).StateTimeSeconds < WalkSeconds) {
            continue;
        }
        if (orders.GetOrderState(orderId) == RestaurantOrderState::VisitorApproach) {
            orders.ChooseRecipe(orderId);
        } else if (orders.GetOrderState(orderId) == RestaurantOrderState::VisitorLeaving) {
            orders.SetVisitorLeft(orderId);
        }
    }
}

double HeadlessLevel::Balance(const std::string& currencyId) const {
    return Get<CurrenciesLogicManager>().GetValue(currencyId);
}

void HeadlessLevel::SetBalance(double amount, const std::string& currencyId) {
    auto& currencies = Get<CurrenciesLogicManager>();
    // Cleared first, so that the amount becomes the whole balance and is not added to the old one.
    currencies.Clear(currencyId);
    currencies.AddNoQuestsNotify(currencyId, amount, Definitions::PlacementConstants::Cheat);
}

void HeadlessLevel::UnlockEverything() {
    auto& points = Get<ProductionPointsLogicManager>();
    for (const auto& point : points.DefOnLevel().LevelProductionPoints) {
        points.UnlockProductionPointNoCharge(point.ProductionPointId);
    }
    auto& restaurant = Get<RestaurantLogicManager>();
    // A negative id means that none is left to unlock. The loops for carriers and vehicles end in
    // the same way.
    while (restaurant.Upgrades().GetNextCookIdToUnlock() >= 0) {
        restaurant.Upgrades().CheatUnlockNextCook();
    }
    while (restaurant.Carriers().GetNextCarrierIdToUnlock() >= 0) {
        restaurant.Carriers().CheatUnlockNextCarrier();
    }
    auto& transports = Get<TransportsLogicManager>();
    for (const auto type : {Definitions::TransportType::Ship, Definitions::TransportType::Truck}) {
        while (transports.GetNextTransportIndexToUnlock(type) >= 0) {
            transports.CheatUnlockNextTransport(type);
        }
    }
    Get<RecipesLogicManager>().CheatUnlockAllRecipes();
}

void HeadlessLevel::UpgradeEverything(int levels) {
    using enum Definitions::ProductionPointStat;
    auto& restaurant = Get<RestaurantLogicManager>();
    auto& transports = Get<TransportsLogicManager>();
    // Keeps saves made along the way from writing the profile, which would take time and store the
    // borrowed money. The old setting is put back before the single Save at the end.
    const bool writes = std::exchange(Profiles.Writes, false);
    SetBalance(1e30);
    // Each round tries one step for everything unlocked. Results are ignored, so whatever is at
    // its maximum just stays there while the rest goes on.
    for (int level = 0; level < levels; ++level) {
        for (const auto& [id, point] : Get<ProductionPointsLogicManager>().UnlockedProductionPoints()) {
            for (const auto stat : {ProductionCycleDuration, ProductionCount, StorageCapacity}) {
                point->TryUpgrade(stat);
            }
            restaurant.Fridges().TryUpgradeFridgeSlotCapacity(point->GetStoredResourceId());
        }
        for (int index = 0; index < restaurant.Cooks().UnlockedCooksCount(); ++index) {
            restaurant.Cooks().GetCookLogic(index).TryUpgradeLevel();
        }
        for (int index = 0; index < restaurant.Carriers().UnlockedCarriersCount(); ++index) {
            restaurant.Carriers().GetCarrierLogic(index).TryUpgradeLevel();
        }
        for (const auto type : {Definitions::TransportType::Ship, Definitions::TransportType::Truck}) {
            for (int index = 0; index < transports.GetUnlockedTransportCount(type); ++index) {
                transports.GetTransportLogic(type, index).TryUpgradeLevel();
            }
        }
    }
    // Must come before Save, or the profile would keep what is left of the 1e30.
    SetBalance(0);
    Profiles.Writes = writes;
    Save();
}

} // namespace Testing

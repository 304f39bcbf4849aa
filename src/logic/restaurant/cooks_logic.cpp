/*
 * Owns a cook logic for each cook in the level's definitions, built with the saved data at the
 * same index, and passes its events on so that listeners subscribe once for all cooks. A single
 * coroutine ticks the unlocked ones. A caller asks here for a free cook and table, then books that
 * table on the cook itself.
 */
#include "logic/restaurant/cooks_logic.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/base/random.h"
#include "logic/stations/simulation.h"

namespace Game::FeaturesLogic {

CooksLogic::CooksLogic(const Definitions::CooksOnLevelDef& def, FeaturesData::RestaurantData& data,
                       RestaurantOrdersLogic& orders, FridgesLogic& fridges) {
    Core::DependencyScope::Game().Inject(_processes, _subscriptions);
    for (int index = 0; index < std::ssize(def.Cooks); ++index) {
        _cooks.push_back(std::make_unique<CookLogic>(def.Cooks[index], data.Cooks.at(index), orders, fridges));
        CookLogic& cook = *_cooks.back();
        _subscriptions->ListenGameEvent(cook.OnRestaurantOrderStartCooking,
                                        [this](int orderId) { OnOrderStartCooking.Invoke(orderId); });
        _subscriptions->ListenGameEvent(cook.OnOrderDelivered,
                                        [this](int orderId) { OnOrderDelivered.Invoke(orderId); });
        // The cook's event carries no argument, so its index is captured by value.
        _subscriptions->ListenGameEvent(cook.OnCookLevelUp, [this, index] { OnCookLevelUp.Invoke(index); });
    }
    _processes->RegisterCoroutine(EveryFrame([this](float deltaTime) { TickUnlocked(_cooks, deltaTime); }));
}

void CooksLogic::Uninit() {
    _processes->Uninit();
    _subscriptions->ClearSubscriptions();
}

CookLogic& CooksLogic::GetRandomCook() const {
    return GetCookLogic(Engine::Random::Range(0, UnlockedCooksCount()));
}

// The lowest index wins: cook 1 gets a visitor only while cook 0 is locked or has no free table.
int CooksLogic::GetFreeCookIndex(int& tableId) const {
    tableId = -1;
    for (int index = 0; index < MaxCooksCount(); ++index) {
        if (const CookLogic& cook = GetCookLogic(index); cook.IsUnlocked() && cook.GetFreeTableId() >= 0) {
            tableId = cook.GetFreeTableId();
            return index;
        }
    }
    return -1;
}

} // namespace Game::FeaturesLogic

/*
 * Runs the cycle of takeaway orders: cooldown, offers, one accepted order, reward, and cooldown
 * again. The saved record is the source of truth, and UpdateState derives the state from it, so
 * each change to the offers or to the accepted order must be followed by that call. A per-frame
 * check ends the cooldown and generates new offers. The public actions test the state first,
 * change the record, then raise their events and save.
 */
#include "logic/takeaway/takeaway_orders_logic_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/rewards/rewards_helper.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "logic/stations/simulation.h"
#include "logic/takeaway/takeaway_offer_generator.h"
#include "services/context/main_game_part_context.h"
#include "services/saving/save_trigger_manager.h"
#include "services/time/time_manager.h"

namespace Game::FeaturesLogic {

using namespace FeaturesData;
namespace Placements = Definitions::PlacementConstants;

void TakeawayOrdersLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _saves, _time, _currencies, _reputation, _restaurant, _rewards,
                                         _processes);
    _level = InstalledLevel::Current();
    // The game clock starts again from the real time at each launch, and may have been ahead of it.
    auto& lastCompleted = Data().LastOrderCompletedTimestampMs;
    // With a saved time of 5000 and a clock that now shows 2000, the cooldown counts from 2000, so
    // the wait from here is no longer than one full cooldown.
    lastCompleted = std::min(lastCompleted, _time->ScenicScaledTimestampMs());
    // The state itself is not saved, so it has to be worked out from the record before the first
    // frame check reads it.
    UpdateState();
    _processes->RegisterCoroutine(EveryFrame([this](float) { CustomUpdate(); }));
}

void TakeawayOrdersLogicManager::Uninit() {
    // The per-frame routine captures this manager, so it must not go on after the teardown.
    _processes->Uninit();
}

std::shared_ptr<const GeneratedOrderData> TakeawayOrdersLogicManager::GetGeneratedOrderData(int orderIndex) const {
    return Data().GeneratedOrders.at(orderIndex);
}

std::shared_ptr<const GeneratedOrderData> TakeawayOrdersLogicManager::GeneratedOrderInProgressData() const {
    const auto& progress = Data().OrderInProgress;
    // A negative index counts as no accepted order, just like a missing progress record.
    return progress && progress->OrderIndex >= 0 ? GetGeneratedOrderData(progress->OrderIndex) : nullptr;
}

Core::DateTime TakeawayOrdersLogicManager::GetDateTimeOrdersAvailable() const {
    return Core::FromUnixMilliseconds(CooldownEndMs());
}

std::string TakeawayOrdersLogicManager::GetNextOrderRecipeId() const {
    if (const auto order = GeneratedOrderInProgressData()) {
        for (const auto& [recipeId, required] : order->Recipes) {
            // Dishes are taken in the order of the recipe map, and one is returned until its full
            // count is made. UpdateState relies on the empty result to tell that the order is
            // finished.
            if (FinishedCount(recipeId) < required) {
                return recipeId;
            }
        }
    }
    return {};
}

float TakeawayOrdersLogicManager::GetCurrentOrderProgress01() const {
    if (_state != TakeawayOrdersState::InProgress) {
        return _state == TakeawayOrdersState::Finished ? 1 : 0;
    }
    // Not null here: UpdateState gives InProgress only when the record holds an accepted order.
    const auto order = GeneratedOrderInProgressData();
    int finished = 0;
    int required = 0;
    for (const auto& [recipeId, count] : order->Recipes) {
        // Progress counts single dishes rather than recipes: 2 of 3 of one dish and 0 of 1 of
        // another give 2 / 4, or 0.5.
        finished += FinishedCount(recipeId);
        required += count;
    }
    return Progress(static_cast<float>(finished), static_cast<float>(required));
}

// Works only while offers are waiting, so a second order cannot replace one that is under way. An
// index outside the offers throws before anything is changed.
void TakeawayOrdersLogicManager::SelectAndStartOrder(int index) {
    if (_state != TakeawayOrdersState::Generated) {
        return;
    }
    const auto order = GetGeneratedOrderData(index);
    auto progress = std::make_shared<OrderProgressData>();
    progress->OrderIndex = index;
    for (const auto& [recipeId, count] : order->Recipes) {
        progress->FinishedRecipes[recipeId] = 0;
    }
    Data().OrderInProgress = std::move(progress);
    _restaurant->Cooks().AssignOrderToCook(index);
    UpdateState();
    OnStateChanged.Invoke(_state);
    OnOrderProgressChanged.Invoke();
    _saves->SaveData();
}

void TakeawayOrdersLogicManager::CompleteRecipeInOrder(const std::string& recipeId) {
    if (_state != TakeawayOrdersState::InProgress) {
        return;
    }
    // A dish that is not part of the order gets a count too, but it moves neither the progress nor
    // the state, since both go through the order's own recipes.
    ++Data().OrderInProgress->FinishedRecipes[recipeId];
    UpdateState();
    // The state was InProgress on entry, so listeners hear of a change only when this dish
    // completed the order.
    if (_state == TakeawayOrdersState::Finished) {
        OnStateChanged.Invoke(_state);
    }
    OnOrderProgressChanged.Invoke();
    _saves->SaveData();
}

void TakeawayOrdersLogicManager::CollectRewardForActiveOrder(bool doubleBonus) {
    if (_state != TakeawayOrdersState::Finished) {
        return;
    }
    // This shared pointer keeps the order and its rewards alive after StartCooldown clears the
    // list of offers.
    const auto order = GeneratedOrderInProgressData();
    // First, so that neither a listener nor a save made while paying finds the order still there to collect.
    StartCooldown();
    for (const auto& reward : order->Rewards) {
        Pay(*reward, doubleBonus ? 2 : 1);
    }
    OnOrderRewardTaken.Invoke();
    OnStateChanged.Invoke(_state);
    _saves->SaveData();
}

// Open only while dishes are still missing; a finished order can leave just by having its reward
// collected. Cancelling costs a full cooldown, the same as completing.
void TakeawayOrdersLogicManager::CancelCurrentOrder() {
    if (_state != TakeawayOrdersState::InProgress) {
        return;
    }
    StartCooldown();
    OnStateChanged.Invoke(_state);
    OnOrderCanceled.Invoke();
    _saves->SaveData();
}

bool TakeawayOrdersLogicManager::TrySkipTimer(bool forAds) {
    // A cooldown that was skipped in this very frame still shows as the state.
    if (_state != TakeawayOrdersState::OnCooldown || _time->ScenicScaledTimestampMs() > CooldownEndMs()) {
        return false;
    }
    // The payment is the last condition, so hard currency is spent only when there is a running
    // cooldown to skip.
    if (!forAds &&
        !_currencies->TrySpend(_context->CurrencyIdHard(), _level.Def->TakeawayOrders.CooldownSkipHardCost,
                               Placements::RvTakeawayOrdersSkipTimer, Placements::RvTakeawayOrdersSkipTimer)) {
        return false;
    }
    // Moves the end of the cooldown close to the start of Unix time: a cooldown of 1800 seconds
    // then ends at 1,800,000 ms, long past. The state stays OnCooldown until CustomUpdate notices
    // this and generates the offers.
    Data().LastOrderCompletedTimestampMs = 0;
    _saves->SaveData();
    return true;
}

std::int64_t TakeawayOrdersLogicManager::CooldownEndMs() const {
    // Multiplies in 64 bits, because 30 days in milliseconds, 2,592,000,000, would overflow a
    // 32-bit int.
    return Data().LastOrderCompletedTimestampMs + std::int64_t{1000} * _level.Def->TakeawayOrders.OrdersCooldownSeconds;
}

// Needs an accepted order, as it reads the progress record without a null check. A recipe without
// an entry counts as 0 made.
int TakeawayOrdersLogicManager::FinishedCount(const std::string& recipeId) const {
    const auto& finished = Data().OrderInProgress->FinishedRecipes;
    return finished.contains(recipeId) ? finished.at(recipeId) : 0;
}

void TakeawayOrdersLogicManager::UpdateState() {
    // Tested first, so that the lookup of the accepted order is never made in an empty list of
    // offers. An accepted order that lacks no dish is Finished, which includes one with no
    // recipes.
    if (Data().GeneratedOrders.empty()) {
        _state = TakeawayOrdersState::OnCooldown;
    } else if (!GeneratedOrderInProgressData()) {
        _state = TakeawayOrdersState::Generated;
    } else {
        _state = GetNextOrderRecipeId().empty() ? TakeawayOrdersState::Finished : TakeawayOrdersState::InProgress;
    }
}

void TakeawayOrdersLogicManager::CustomUpdate() {
    // At the exact end the cooldown still runs. TrySkipTimer uses the same comparison, so the two
    // agree on when it is over.
    if (_state == TakeawayOrdersState::OnCooldown && _time->ScenicScaledTimestampMs() > CooldownEndMs()) {
        GenerateOrders();
    }
}

void TakeawayOrdersLogicManager::GenerateOrders() {
    // Builds a new generator for each batch, so that the offers follow the reputation level of
    // this moment.
    auto offers = TakeawayOfferGenerator(_level.Def->TakeawayOrders, _reputation->GetReputationLevel()).Generate();
    Data().GeneratedOrders = std::move(offers.Orders);
    Data().BestOrderIndex = offers.BestIndex;
    UpdateState();
    OnStateChanged.Invoke(_state);
    _saves->SaveData();
}

// Scales a converted copy, which leaves the order's own reward as it was. Currency and cards are
// multiplied and granted once, and the currency event carries the total: 120 taken twice reports
// 240. Other rewards, such as loot boxes, have no amount to scale here and are granted once per
// time.
void TakeawayOrdersLogicManager::Pay(const IRewardData& reward, int times) {
    IRewardInfo info = RewardsHelper::ConvertToRewardInfo(reward);
    if (auto* currency = std::get_if<CurrencyRewardInfo>(&info)) {
        currency->Amount *= times;
        _rewards->ApplyReward(info, Placements::OrderReward);
        OnCurrencyGetForOrder.Invoke(currency->CurrencyId, currency->Amount);
    } else if (auto* cards = std::get_if<ManagerCardRewardInfo>(&info)) {
        cards->CardsCount *= times;
        _rewards->ApplyReward(info, Placements::OrderReward);
    } else {
        for (int box = 0; box < times; ++box) {
            _rewards->ApplyReward(info, Placements::OrderReward);
        }
    }
}

// Drops the offers together with the accepted order, whose index would otherwise point into an
// empty list. It neither raises events nor saves; both are left to the callers, which may still
// have rewards to pay.
void TakeawayOrdersLogicManager::StartCooldown() {
    Data().GeneratedOrders.clear();
    Data().OrderInProgress = nullptr;
    Data().LastOrderCompletedTimestampMs = _time->ScenicScaledTimestampMs();
    UpdateState();
}

} // namespace Game::FeaturesLogic

/*
 * Runs the showcase as a coroutine that wakes about once a second and alternates between an active
 * placement and a cooldown. Each step first picks the group for the current level, then either
 * tries to show a placement or ends one whose time is up. Claims and rejections come from outside
 * between steps and end the placement through the same `EndPlacement`. One timestamp of the last
 * change serves both the show time and the cooldown. `Init` must come before the other calls that
 * need the clock, the definitions or the coroutines.
 */
#include "logic/ad_placements/dynamic_ad_placements_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "logic/ad_placements/dynamic_ad_placements_group_logic.h"
#include "services/context/main_game_part_context.h"
#include "services/time/time_manager.h"

namespace Game::FeaturesLogic {
namespace {

constexpr double StepSeconds = 1;

} // namespace

DynamicAdPlacementsManager::DynamicAdPlacementsManager(std::function<int()> getLevel)
    : _getLevel(std::move(getLevel)) {}

// Defined here because the header only forward-declares the group logic, and the `unique_ptr`
// needs the complete type to delete it.
DynamicAdPlacementsManager::~DynamicAdPlacementsManager() = default;

void DynamicAdPlacementsManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _time, _processes);
}

void DynamicAdPlacementsManager::Uninit() {
    _processes->Uninit();
}

const Definitions::DynamicAdPlacementsDef& DynamicAdPlacementsManager::Def() const {
    return _context->Defs().DynamicAdPlacements;
}

void DynamicAdPlacementsManager::SetPlacementEnabled(const std::string& placementId, bool enabled) {
    if (enabled) {
        _enabledPlacements.insert(placementId);
    } else {
        _enabledPlacements.erase(placementId);
    }
}

bool DynamicAdPlacementsManager::IsPlacementEnabled(const std::string& placementId) const {
    return _enabledPlacements.contains(placementId);
}

void DynamicAdPlacementsManager::StartShowcase() {
    if (!_cycle || _cycle->IsCompleted()) {
        _cycle = _processes->RegisterCoroutine(CustomUpdate());
    }
}

Engine::Routine DynamicAdPlacementsManager::CustomUpdate() {
    while (true) {
        TryChangeGroup();
        if (!_activePlacementId) {
            // Showing and ending are separate branches, so after a placement runs out the next one
            // appears a step later at the earliest, even with no cooldown.
            TryShowPlacement();
        } else if (HasLasted(Def().ShowTime)) {
            EndPlacement(OnPlacementDisappeared, Def().DefaultCooldown);
        }
        co_yield Core::CoroutineSystemWaitForSeconds(StepSeconds);
    }
}

// The current group is kept while the level is in its range, both ends included. Otherwise the
// first matching group is taken, and if none matches the old one stays. An active placement is not
// touched by the change.
void DynamicAdPlacementsManager::TryChangeGroup() {
    const int level = _getLevel();
    auto& current = _currentPlacementsGroupLogic;
    if (current && current->LevelMin() <= level && level <= current->LevelMax()) {
        return;
    }
    for (const auto& group : Def().Groups) {
        if (group.LevelMin <= level && level <= group.LevelMax) {
            current = std::make_unique<DynamicAdPlacementsGroupLogic>(*this, group.GroupNumber);
            return;
        }
    }
}

void DynamicAdPlacementsManager::TryShowPlacement() {
    // The cooldown and the last change both start at 0, so the first offer does not wait.
    if (!_currentPlacementsGroupLogic || !HasLasted(_cooldownSeconds)) {
        return;
    }
    if (const auto placementId = _currentPlacementsGroupLogic->TryGetPlacementToShow()) {
        // The state is set before the event, so a handler may already claim or reject the
        // placement. The local copy of the id stays valid if it does.
        _activePlacementId = placementId;
        _lastTimePlacementStateChangedMs = _lastTimePlacementAppeared = _time->TimestampMs();
        OnPlacementAppeared.Invoke(*placementId);
    }
}

bool DynamicAdPlacementsManager::HasLasted(float seconds) const {
    // Either way, or a clock that is set back would hold the offer, or the wait for it, for as long.
    return std::chrono::milliseconds(std::abs(_time->TimestampMs() - _lastTimePlacementStateChangedMs)) >
           std::chrono::duration<double>(seconds);
}

void DynamicAdPlacementsManager::ProcessPlacementClaim(const std::string& placementId) {
    if (_activePlacementId == placementId) {
        EndPlacement(OnPlacementClaim, Def().ActiveCooldown);
    }
}

void DynamicAdPlacementsManager::ProcessPlacementRejected(const std::string& placementId) {
    if (_activePlacementId == placementId) {
        EndPlacement(OnPlacementRejected, Def().DefaultCooldown);
    }
}

void DynamicAdPlacementsManager::EndPlacement(const Core::GameEvent<const std::string&>& event, float cooldownSeconds) {
    _cooldownSeconds = cooldownSeconds;
    _lastTimePlacementStateChangedMs = _time->TimestampMs();
    // The id is taken out before the event fires, so handlers see no active placement and a second
    // claim is ignored. Callers must make sure that one is active, since `value` throws on an
    // empty optional.
    event.Invoke(std::exchange(_activePlacementId, std::nullopt).value());
}

std::int64_t DynamicAdPlacementsManager::GetOfferShowTimeMs() const {
    return static_cast<std::int64_t>(Def().ShowTime * 1000);
}

float DynamicAdPlacementsManager::GetOfferShowTimeLeft01() const {
    const auto shownMs = static_cast<float>(_time->TimestampMs() - _lastTimePlacementAppeared);
    // With a show time of 60 s, 15 s after appearing gives 1 - 15000 / 60000 = 0.75. The lower
    // bound of 1 ms avoids dividing by zero, and the clamp covers a clock that was set back or an
    // offer past its time.
    return std::clamp(1 - shownMs / std::max(static_cast<float>(GetOfferShowTimeMs()), 1.0f), 0.0f, 1.0f);
}

} // namespace Game::FeaturesLogic

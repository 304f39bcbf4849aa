/*
 * Brings visitors to the entrance at a rate set by the reputation level and keeps them in a
 * first-come queue. A per-frame coroutine builds up progress towards the next arrival and creates
 * a visitor when there is room. Visitor records and the queue of their ids are separate parts of
 * the profile data: leaving the queue keeps the record, which lasts until `DisposeVisitor`.
 */
#include "logic/restaurant/visitors_logic.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/base/random.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/math/random_seed_helper.h"

namespace Game::FeaturesLogic {

namespace {

/// Gives sixteen digits.
constexpr int VisualsSeedMagnitude = 15;

} // namespace

VisitorsLogic::VisitorsLogic(const Definitions::VisitorsDef& def, const Definitions::VisitorsOnLevelDef& defOnLevel,
                             FeaturesData::RestaurantData& data)
    : _def(def), _defOnLevel(defOnLevel), _data(data) {
    Core::DependencyScope::Game().Inject(_reputation, _processes, _subscriptions);
    _processes->RegisterCoroutine(EveryFrame([this](float deltaTime) { UpdateLogic(deltaTime); }));
    _subscriptions->ListenGameEvent(_reputation->OnReputationLevelChanged, [this] { UpdateCachedValues(); });
    // The event only reports later changes, so the values for the current level are read once
    // here. Until then rate and capacity are both 0.
    UpdateCachedValues();
}

void VisitorsLogic::Uninit() {
    _subscriptions->ClearSubscriptions();
    _processes->Uninit();
}

std::vector<int> VisitorsLogic::GetVisitorIds() const {
    std::vector<int> ids;
    for (const auto& [id, visitor] : _data.Visitors) {
        ids.push_back(id);
    }
    return ids;
}

int VisitorsLogic::GetVisitorQueueIndex(int visitorId) const {
    const auto place = std::ranges::find(_data.VisitorsQueue, visitorId);
    // The distance from the front is the place in the queue, so the next to be seated has index 0.
    return place == _data.VisitorsQueue.end() ? -1 : static_cast<int>(place - _data.VisitorsQueue.begin());
}

void VisitorsLogic::CreateAndEnqueueVisitor() {
    // Ids are reused: with 0 and 2 taken, the lowest free one is 1.
    const int id = LowestFreeId(_data.Visitors);
    _data.Visitors[id] = {
        .VisitorPrefabIndex = Engine::Random::Range(0, static_cast<int>(_def.VisitorsPrefabs.size())),
        .VisualsSeed = AppSystems::RandomSeedHelper::GenerateRandomSeed(VisualsSeedMagnitude),
    };
    _data.VisitorsQueue.push_back(id);
    // Raised once the record and the queue entry are both in place, so a listener can look the
    // visitor up by id.
    OnVisitorCreated.Invoke(id);
    OnVisitorsQueueChanged.Invoke();
}

bool VisitorsLogic::TryDequeueVisitor(int& visitorId) {
    if (_data.VisitorsQueue.empty()) {
        visitorId = -1;
        return false;
    }
    visitorId = _data.VisitorsQueue.front();
    // Only the queue entry goes. The record stays, as the visitor is still in the restaurant.
    _data.VisitorsQueue.erase(_data.VisitorsQueue.begin());
    OnVisitorsQueueChanged.Invoke();
    return true;
}

void VisitorsLogic::DisposeVisitor(int visitorId) {
    // Does not touch the queue, so the visitor has to be dequeued first; a leftover entry would
    // point to no record, or to whoever gets the id next.
    _data.Visitors.erase(visitorId);
    OnVisitorDisposed.Invoke(visitorId);
}

void VisitorsLogic::UpdateCachedValues() {
    const int level = _reputation->GetReputationLevel();
    // The level is used directly as an index, so both lists need an entry for each level that can
    // be reached; `at` throws otherwise.
    _cachedVisitorsPerMinute = _defOnLevel.VisitorsPerMinuteByReputationLevel.at(level);
    _cachedQueueCapacity = _defOnLevel.QueueCapacityByReputationLevel.at(level);
}

void VisitorsLogic::UpdateLogic(float deltaTime) {
    // A frame either adds progress or tries to create a visitor. At 30 per minute a frame of 0.5 s
    // adds 0.25, so four frames reach 1 and the fifth creates the visitor. With a full queue the
    // progress stays where it is, and the next visitor comes on the first frame that finds a free
    // place.
    if (_arrivalProgress < 1) {
        _arrivalProgress += deltaTime * _cachedVisitorsPerMinute / 60;
    } else if (std::ssize(_data.VisitorsQueue) < _cachedQueueCapacity) {
        // Subtracting instead of resetting keeps the surplus: 1.2 becomes 0.2, so long frames do
        // not slow the average rate.
        _arrivalProgress -= 1;
        CreateAndEnqueueVisitor();
    }
}

} // namespace Game::FeaturesLogic

#pragma once

#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "definitions/restaurant_defs.h"
#include "profile/restaurant_data.h"

namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core

namespace Game::FeaturesLogic {

class ReputationLevelLogicManager;

/// The visitors and the queue at the entrance. The reputation level sets how fast they come and how many will wait.
class VisitorsLogic {
public:
    VisitorsLogic(const Definitions::VisitorsDef& def, const Definitions::VisitorsOnLevelDef& defOnLevel,
                  FeaturesData::RestaurantData& data);
    void Uninit();

    /// All of them, queuing or seated.
    std::vector<int> GetVisitorIds() const;
    const FeaturesData::VisitorData& GetVisitorData(int visitorId) const { return _data.Visitors.at(visitorId); }
    /// -1 for one that does not queue.
    int GetVisitorQueueIndex(int visitorId) const;
    int GetEntranceQueueCapacity() const { return _cachedQueueCapacity; }

    void CreateAndEnqueueVisitor();
    bool TryDequeueVisitor(int& visitorId);
    /// Its id is free again at once.
    void DisposeVisitor(int visitorId);
    void UpdateCachedValues();

    Core::GameEvent<int> OnVisitorCreated;
    Core::GameEvent<int> OnVisitorDisposed;
    Core::GameEvent<> OnVisitorsQueueChanged;

private:
    void UpdateLogic(float deltaTime);

    ReputationLevelLogicManager* _reputation = nullptr;

    const Definitions::VisitorsDef& _def;
    const Definitions::VisitorsOnLevelDef& _defOnLevel;
    FeaturesData::RestaurantData& _data;
    /// The next visitor is due at 1.
    float _arrivalProgress = 0;
    float _cachedVisitorsPerMinute = 0;
    int _cachedQueueCapacity = 0;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic

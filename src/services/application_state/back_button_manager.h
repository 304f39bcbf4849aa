#pragma once

#include "core/events/subscribe_aggregator.h"
#include "core/managers/base_manager.h"

namespace Core {
class LayersHistory;
}

namespace AppSystems {

class ApplicationStateHandler;

/// Offers the back key to the open views, the most urgent layer and its newest view first, until one takes it.
class BackButtonManager final : public Core::BaseManager {
public:
    BackButtonManager(ApplicationStateHandler& applicationState, Core::LayersHistory& history)
        : _applicationState(applicationState), _history(history) {}

private:
    void Init() override;
    void Uninit() override;
    void HandleBackPressed();

    ApplicationStateHandler& _applicationState;
    Core::LayersHistory& _history;
    Core::GameSubscribeAggregator _subscriptions;
};

} // namespace AppSystems

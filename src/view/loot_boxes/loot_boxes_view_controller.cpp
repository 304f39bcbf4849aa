/*
 * Works through the queue of opened loot boxes, one dialog at a time. Opening the lobby, or a call
 * from outside, starts it; each dialog that finishes then starts the next, until the queue is
 * empty and the stored callback runs.
 */
#include "view/loot_boxes/loot_boxes_view_controller.h"

#include "core/injection/dependency_scope.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "ui/dialogs/loot_boxes/dialog_loot_box_opening.h"
#include "ui/framework/view_builder_manager.h"
#include "view/world/game_screens_controller.h"

namespace Game::FeaturesView {

void LootBoxesViewController::Init() {
    auto& scope = Core::DependencyScope::Game();
    scope.Inject(_lootBoxesLogic, _viewBuilder, _subscribeAggregator);
    _subscribeAggregator->ListenGameEvent(scope.Resolve<GameScreensController>().OnLobbyOpened,
                                          [this] { OpenDelayed(); });
}

void LootBoxesViewController::Uninit() {
    _subscribeAggregator->ClearSubscriptions();
}

void LootBoxesViewController::OpenDelayed(std::function<void()> onComplete) {
    // Stored first, because with an empty queue the next call already runs it.
    _onLootBoxQueueOpeningComplete = std::move(onComplete);
    OpenNextInQueue();
}

void LootBoxesViewController::OpenLootBoxAndShowDialog(const std::string& lootBoxId, std::function<void()> onComplete,
                                                       const std::string& placement) {
    _lootBoxesLogic->OpenLootBox(lootBoxId, placement);
    OpenDelayed(std::move(onComplete));
}

void LootBoxesViewController::OpenNextInQueue() {
    if (_opening) {
        return;
    }
    auto& queue = _lootBoxesLogic->LootBoxOpenQueue;
    if (!queue.empty()) {
        // The result is moved out before pop destroys the queue's entry.
        FeaturesLogic::LootBoxOpeningResult result = std::move(queue.front());
        queue.pop();
        const FeaturesLogic::DefaultLootBoxOpeningConfig config(result.LootBoxId, std::move(result.Rewards));
        _opening = _viewBuilder->ShowLootBoxOpening(config, [this] {
            // Cleared first, or the call below would take the opening for still showing and
            // return.
            _opening = nullptr;
            OpenNextInQueue();
        });
    } else if (const auto onComplete = _onLootBoxQueueOpeningComplete) {
        // Runs a copy, since the callback may call OpenDelayed and so replace the stored function
        // while it is running.
        onComplete();
    }
}

} // namespace Game::FeaturesView

#pragma once

#include "core/events/subscribe_aggregator.h"
#include "core/injection/owned.h"
#include "engine/base/handle.h"
#include "services/game_state/logic_managers.h"

namespace Game::FeaturesLogic {
class LootBoxesLogicManager;
}
namespace Ui {
class DialogBase;
class ViewBuilderManager;
} // namespace Ui

namespace Game::FeaturesView {

/// Shows the loot boxes that the logic has opened, one dialog after another. Those that wait when the lobby has
/// opened are shown then.
class LootBoxesViewController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override;

    /// `onComplete` is called whenever none is left to show, until a later call replaces it.
    void OpenDelayed(std::function<void()> onComplete = {});
    void OpenLootBoxAndShowDialog(const std::string& lootBoxId, std::function<void()> onComplete,
                                  const std::string& placement);
    /// Waits its turn while an opening is showing.
    void OpenNextInQueue();

private:
    FeaturesLogic::LootBoxesLogicManager* _lootBoxesLogic = nullptr;
    Ui::ViewBuilderManager* _viewBuilder = nullptr;

    Engine::Handle<Ui::DialogBase> _opening;
    std::function<void()> _onLootBoxQueueOpeningComplete;
    Core::Owned<Core::GameSubscribeAggregator> _subscribeAggregator;
};

} // namespace Game::FeaturesView

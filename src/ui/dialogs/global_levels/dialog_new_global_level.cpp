/*
 * Presents a global level's novelties, loot box and multiplier, and starts the upgrade from its
 * button. BuildView reads the definition for the given index and fills the view from it. The click
 * handler then goes through the level manager again, and reloads the level if the upgrade
 * succeeds.
 */
#include "ui/dialogs/global_levels/dialog_new_global_level.h"

#include "definitions/global_levels_defs.h"
#include "engine/ui/image.h"
#include "generated/labels_map.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/rewards/rewards_helper.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/game_state/game_state_controller.h"
#include "ui/dialogs/global_levels/feature_cards.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(DialogNewGlobalLevel)

void DialogNewGlobalLevel::BuildView(int newGlobalLevelIndex) {
    // The manager must be injected first: the lines below and the click handler all go through
    // this pointer.
    DependencyScope::Game().Inject(_globalLevels);
    const Definitions::GlobalLevelDef& level = _globalLevels->GetGlobalLevelDefByIndex(newGlobalLevelIndex);

    _viewBuilder->AddInnerView(this, _widgetButtonGoToNewLevel,
                               ButtonConfig::CreateGreen()
                                   .SetLocalization(Generated::LabelsMap::NewGlobalLevel_ClaimAndGo)
                                   .SetActiveClick([this] { HandleNewLevelClicked(); }));
    CreateFeatureCards(*_viewBuilder, *this, *_containerNewFeatures, level.NewFeatures);

    _imageLootBoxIcon->SetSprite(
        PreloadedSprite(Game::FeaturesLogic::RewardsHelper::GetDefaultRewardIcon(level.LootBoxReward, false)));
    // The current icon comes from the level the player is on, the next one from the level passed
    // in.
    _imageIconMultiplierCurrent->SetSprite(PreloadedSprite(_globalLevels->CurrentLevelDef().MultiplierIconSprite));
    _imageIconMultiplierNext->SetSprite(PreloadedSprite(level.MultiplierIconSprite));
}

void DialogNewGlobalLevel::HandleNewLevelClicked() {
    // The event is sent ahead of the upgrade, while the level being finished is still the current
    // one.
    if (_globalLevels->CanUnlockNewGlobalLevel()) {
        DependencyScope::Game().Resolve<AppSystems::AnalyticsEventManager>().TrackLevelFinished();
    }
    if (_globalLevels->TryUpgradeGlobalLevel()) {
        DependencyScope::Game().Resolve<AppSystems::IGameStateController>().ReloadLevelForCurrentGamePart();
    }
}

} // namespace Ui

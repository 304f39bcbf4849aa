/*
 * Fills two lobby panels: one offers the next reputation level, the other shows the savings
 * towards the next global level. Each injects its logic, adds its inner widgets, subscribes to the
 * event that changes its figures and then refreshes once by hand. Clicks do not update the labels
 * directly; the panels redraw from those events. Two free functions supply the visitor rate and
 * the reward icon.
 */
#include "ui/screens/lobby/level_up_widgets.h"

#include "definitions/global_levels_defs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/rewards/rewards_helper.h"
#include "services/context/game_part_context.h"
#include "ui/dialogs/global_levels/dialog_global_level_map.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "ui/labels/fill_text.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(WidgetUpgradeReputationLevel)
NERILO_REGISTER_COMPONENT(WidgetUpgradeGlobalLevel)

std::string VisitorsPerMinuteText(const AppSystems::LocalizationManager& localization, int reputationLevel) {
    const auto& visitors =
        DependencyScope::Game().Resolve<GlobalLevelLogicManager>().CurrentLevelDef().Restaurant.Visitors;
    return localization.GetLabelFormat(Generated::LabelsMap::PerMinuteFormat,
                                       visitors.VisitorsPerMinuteByReputationLevel.at(reputationLevel));
}

Engine::Asset<Engine::Sprite> NextReputationRewardIcon(const ReputationLevelLogicManager& reputation) {
    // Rewards are looked up by the level being left, not the one being reached. At level 3 the
    // icon comes from the list of level 3, and an empty list makes at(0) throw.
    const auto& reward = *reputation.GetReputationLevelRewards(reputation.GetReputationLevel()).at(0);
    return PreloadedSprite(RewardsHelper::GetDefaultRewardIcon(reward, false));
}

void WidgetUpgradeReputationLevel::BuildView() {
    DependencyScope::Game().Inject(_reputation);
    _subscribeAggregator->ListenGameEvent(_reputation->OnReputationLevelChanged, [this] { RefreshView(); });
    _viewBuilder->AddInnerView(
        this, _widgetButtonUpgradeLevel,
        ButtonConfig::CreateGreen().SetLocalization(Generated::LabelsMap::ReputationLevel_Claim).SetActiveClick([this] {
            HandleUpgradeReputationLevelClicked();
        }));
    RefreshView();
}

void WidgetUpgradeReputationLevel::RefreshView() {
    // At the top there is no next level to describe, so the labels and the icon keep their last
    // content.
    if (_reputation->IsMaxReputationLevel()) {
        return;
    }
    // At level 3 with level 4 to come, the number shows 4, and the two visitor labels compare the
    // rates of 3 and 4.
    const int nextLevel = _reputation->GetNextOrMaxReputationLevel();
    _labelNewReputationLevelNumber->SetText(std::to_string(nextLevel));
    _labelVisitorsCurrent->SetText(VisitorsPerMinuteText(*Localization, _reputation->GetReputationLevel()));
    _labelVisitorsNext->SetText(VisitorsPerMinuteText(*Localization, nextLevel));
    _imageRewardIcon->SetSprite(NextReputationRewardIcon(*_reputation));
}

void WidgetUpgradeReputationLevel::HandleUpgradeReputationLevelClicked() {
    // The upgrade comes first, and then the loot box view is asked to open. The panel itself is
    // refreshed through OnReputationLevelChanged.
    _reputation->UpgradeReputationLevel();
    DependencyScope::Game().Resolve<Game::FeaturesView::LootBoxesViewController>().OpenDelayed();
}

void WidgetUpgradeGlobalLevel::BuildView() {
    DependencyScope::Game().Inject(_currencies, _globalLevels, _gamePartContext);
    _viewBuilder->AddInnerView(this, _widgetButtonMap, ButtonConfig::CreateGreen().SetActiveClick([this] {
        _viewBuilder->ShowGlobalLevelMap();
    }));
    _viewBuilder->AddInnerView(this, _widgetProgressGlobalLevel);
    _subscribeAggregator->ListenGameEvent(_currencies->OnCurrencyChanged, [this] { RefreshView(); });
    RefreshView();
}

void WidgetUpgradeGlobalLevel::RefreshView() {
    const double price = _globalLevels->GetGlobalLevelUpgradePrice();
    // Has to precede the clamp, as std::clamp is undefined when its upper bound lies below the
    // lower one.
    if (price < 0) {
        throw Engine::ArgumentException("The price of the next global level is negative");
    }
    // Savings beyond the price count as the price: with a price of 500, a balance of 620 is shown
    // as 500, and one of 120 stays 120.
    const double saved = std::clamp(_currencies->GetValue(_gamePartContext->CurrencyIdSoft()), 0.0, price);
    _widgetProgressGlobalLevel->SetData(FillShare(saved, price), FillText(saved, price));
}

} // namespace Ui

/*
 * Draws a manager's card and keeps it in step with the manager's state. BuildView prepares the
 * inner button and progress bar, applies the config through SetData and then subscribes to events
 * and clicks. SetData draws what depends on the definition, such as the icon, tier colours and
 * bonus icons, and ends in RefreshView, which draws what changes in play: lock state, markers,
 * level and cards. The two click handlers either open the upgrade dialog or hire the manager.
 */
#include "ui/dialogs/managers/widget_manager_card.h"

#include "core/helpers/color_helper.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "generated/labels_map.h"
#include "logic/managers/managers_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "services/game_state/game_state_controller.h"
#include "ui/dialogs/managers/dialog_upgrade_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/effects/grayscale_effects.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "ui/labels/ui_helper.h"

namespace Ui {
namespace {

using Core::DependencyScope;
using Generated::LabelsMap;
using ClickHandleType = ManagerCardConfig::ClickHandleType;

const Definitions::ManagersDef& ManagerDefs() {
    return DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>().MainDefs().Managers;
}

} // namespace

NERILO_REGISTER_COMPONENT(WidgetManagerCard)

void WidgetManagerCard::BuildView(ManagerCardConfig managerCardConfig) {
    DependencyScope::Game().Inject(_managersLogic);
    // The button and the progress bar are set up before SetData, because the refresh at its end
    // already uses them.
    _viewBuilder->AddInnerView(this, _widgetButtonUnlock,
                               ButtonConfig::CreateGreen().SetActiveClick([this] { HandleUnlockClicked(); }));
    _viewBuilder->AddInnerView(this, _widgetUpgradeProgressbar);
    SetData(std::move(managerCardConfig));

    // The loop over pointers works because the three events share one type; an event of another
    // type needs its own subscription.
    for (auto* event : {&_managersLogic->OnManagerUpgraded, &_managersLogic->OnManagerUnlocked,
                        &_managersLogic->OnManagerCardsChanged}) {
        _subscribeAggregator->ListenGameEvent(*event, this, &WidgetManagerCard::RefreshView);
    }
    _subscribeAggregator->ListenClick(*_button, [this] { HandleClick(); });
}

void WidgetManagerCard::SetData(ManagerCardConfig managerCardConfig) {
    // Stored first, because ManagerId() and all the drawing below depend on it.
    _managerCardConfig = std::move(managerCardConfig);
    const Definitions::ManagerDef& managerDef = ManagerDefs().Managers.at(ManagerId());
    _imageIcon->SetSprite(PreloadedSprite(managerDef.Icon));
    _labelUpgradeButtonTitle->SetText(Localization->GetLabel(LabelsMap::UpgradeButton_Hire));
    ShowTier(managerDef.Tier);
    ShowBonusIcons(managerDef);
    RefreshView();
}

void WidgetManagerCard::ShowTier(Definitions::Tier tier) {
    const auto& look = ManagerDefs().TierUiSettings.at(tier);
    const Engine::Color main = Core::ColorHelper::ToColor(look.ColorGradientMain.ColorHex);
    const Engine::Color secondary = Core::ColorHelper::ToColor(look.ColorGradientSecondary.ColorHex);
    _gradientManagerBg->SetColors(main, secondary);
    _gradientManagerBorder->SetColors(main, secondary);
    for (const auto& effect : _grayscaleEffects) {
        effect->ResetDefault();
    }
    for (const TierCard& card : _tierCards) {
        card.Apply(tier);
    }
}

void WidgetManagerCard::ShowBonusIcons(const Definitions::ManagerDef& managerDef) {
    const auto& gameState = DependencyScope::Game().Resolve<AppSystems::IGameStateController>();
    const std::vector<std::string> icons = UiHelper::GetManagerBonusIconResource(gameState, *managerDef.Bonus);
    // Runs over the image slots, not the icons: with 3 slots and 2 icons the third slot is hidden,
    // and icons beyond the last slot are not shown.
    for (size_t index = 0; index < _imageManagerEffects.size(); ++index) {
        Engine::Image& image = *_imageManagerEffects[index];
        image.GetObject().SetActive(index < icons.size());
        if (index < icons.size()) {
            image.SetSprite(PreloadedSprite(icons[index]));
        }
    }
}

void WidgetManagerCard::RefreshView() {
    const bool unlocked = _managersLogic->CheckIfManagerIsUnlocked(ManagerId());
    // A locked manager gets the hire layout only if the config asks for the button. Otherwise, as
    // on a reward card, the level and progress stay visible even while it is locked.
    const bool offersHire = !unlocked && _managerCardConfig.ShowUnlockButton;
    const bool canHire = _managersLogic->CheckIfManagerCanBeUnlocked(ManagerId());
    const bool canUpgrade = unlocked && _managersLogic->IsEnoughResourcesToUpgradeManager(ManagerId());

    for (const auto& effect : _grayscaleEffects) {
        // Set on every refresh, so the card regains its colours as soon as the manager is
        // unlocked.
        effect->SetEffect(!unlocked && _managerCardConfig.GrayscaleEffects);
    }
    _widgetButtonUnlock->GetObject().SetActive(offersHire);
    _widgetButtonUnlock->SetInteractable(canHire);
    _widgetButtonUnlock->SetMarker(canHire);
    _goManagerEffectsContainer->SetActive(!offersHire);
    _goManagerLvlContainer->SetActive(!offersHire);
    _widgetUpgradeProgressbar->GetObject().SetActive(!offersHire);
    // The red marker also needs ShowUnlockButton, while the alert below depends on the upgrade
    // alone.
    _imageRedMarker->GetObject().SetActive(canUpgrade && _managerCardConfig.ShowUnlockButton);
    _imageAlert->GetObject().SetActive(canUpgrade);
    // Moves the icon's parent, not the icon, and returns it to zero once the hire button is gone.
    Engine::RectTransform::Of(*_imageIcon->GetObject().Parent())
        .SetAnchoredPosition(offersHire ? _imageIconOffset : Engine::Vector2(0));
    ShowLevel();
    ShowCards();
}

void WidgetManagerCard::ShowLevel() {
    const int forced = _managerCardConfig.ForcedLevelValue;
    // RealLevel is a marker value meaning that no level is forced. A forced level is shown as a
    // number even if the manager is at the maximum.
    const bool real = forced == ManagerCardConfig::RealLevel;
    if (real && _managersLogic->CheckIfManagerIsMaxLevel(ManagerId())) {
        _labelLevel->SetText(Localization->GetLabel(LabelsMap::UpgradeButton_Max));
    } else {
        const int level = real ? _managersLogic->GetManagerLevel(ManagerId()) : forced;
        _labelLevel->SetText(Localization->GetLabelFormat(LabelsMap::LvlPostFormat, level));
    }
}

void WidgetManagerCard::ShowCards() {
    // Goes by the real level even when ShowLevel shows a forced one. At the maximum there is no
    // next cost to compare with, so the bar takes its special state.
    if (_managersLogic->CheckIfManagerIsMaxLevel(ManagerId())) {
        _widgetUpgradeProgressbar->SetMax();
        return;
    }
    const int held = _managersLogic->GetManagerCards(ManagerId());
    const int needed = _managersLogic->GetManagerUpgradeCost(ManagerId()).CardsCost;
    _widgetUpgradeProgressbar->SetData(held, needed);
    _labelCards->SetText(CardsText(held, needed));
}

std::string WidgetManagerCard::CardsText(int held, int needed) {
    // Only the held number turns red, and only below the need: 3 of 10 shows a red 3, while 10 of
    // 10 is plain. The upgrade dialog uses the same text.
    return held < needed ? fmt::format("<color=red>{0}</color>/{1}", held, needed)
                         : fmt::format("{0}/{1}", held, needed);
}

void WidgetManagerCard::HandleClick() {
    const ClickHandleType click = _managerCardConfig.ClickOpensUpgrade;
    // ForceOpen skips the lock check; a click type other than these two leaves the click without
    // effect.
    if (click == ClickHandleType::ForceOpen ||
        (click == ClickHandleType::OpenIfUnlocked && _managersLogic->CheckIfManagerIsUnlocked(ManagerId()))) {
        _viewBuilder->ShowUpgradeManager(ManagerId());
    }
}

void WidgetManagerCard::HandleUnlockClicked() {
    // Hiring is the first upgrade as far as the logic is concerned; only the placement differs
    // from the dialog's call. The card redraws through its event subscriptions.
    _managersLogic->TryUpgradeManager(ManagerId(), Definitions::PlacementConstants::ManagerUnlock);
}

} // namespace Ui

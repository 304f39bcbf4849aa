/*
 * Fills a dialog about a single manager and redraws it as the game state changes. BuildView
 * resolves the logic managers, adds the inner card and buttons, subscribes to events and then
 * draws. ShowManager and CreateBonusRows run once, for what stays the same across levels, while
 * RefreshView runs again on the events for the button, the card count and the price. A click only
 * asks the logic to upgrade; the redraw and the particles come back through the events.
 */
#include "ui/dialogs/managers/dialog_upgrade_manager.h"

#include "core/serialization/visit_kind.h"
#include "definitions/constants_defs.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "generated/labels_map.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "services/context/game_context.h"
#include "services/context/main_game_part_context.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/managers/widget_manager_bonus.h"
#include "ui/dialogs/managers/widget_manager_card.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/labels_helper.h"
#include "ui/labels/ui_helper.h"

namespace Ui {

using namespace Definitions;
using Generated::LabelsMap;

NERILO_REGISTER_COMPONENT(DialogUpgradeManager)

void DialogUpgradeManager::BuildView(std::string managerId) {
    Core::DependencyScope::Game().Inject(_mainGamePartContext, _currencyLogic, _managersLogic);
    // The parameter is moved from here, so everything below has to read _managerId.
    _managerId = std::move(managerId);
    _managerDef = &_mainGamePartContext->MainDefs().Managers.Managers.at(_managerId);

    _viewBuilder->AddInnerView(this, _widgetManagerCard, ManagerCardConfig{.ManagerId = _managerId});
    _viewBuilder->AddInnerView(this, _widgetButtonUpgrade,
                               ButtonConfig::CreateGreen().SetActiveClick([this] { HandleUpgradeManagerClick(); }));
    AddCloseButton(_widgetButtonClose);

    // Currency and cards decide whether the upgrade is affordable, and unlocking turns the button
    // title from hire to upgrade, so all three events need the same redraw.
    const auto refresh = [this] { RefreshView(); };
    _subscribeAggregator->ListenGameEvent(_currencyLogic->OnCurrencyChanged, refresh);
    _subscribeAggregator->ListenGameEvent(_managersLogic->OnManagerCardsChanged, refresh);
    _subscribeAggregator->ListenGameEvent(_managersLogic->OnManagerUnlocked, refresh);
    // The particles are tied to this event alone; the unlock event redraws without them.
    _subscribeAggregator->ListenGameEvent(_managersLogic->OnManagerUpgraded, [this] {
        RefreshView();
        PlayUpgradeEffects();
    });

    ShowManager();
    CreateBonusRows();
    // Comes last because it touches the upgrade button, which AddInnerView has to set up first.
    RefreshView();
}

void DialogUpgradeManager::ShowManager() {
    _labelManagerName->SetText(Localization->GetLabel(LabelsHelper::GetManagerNameKey(_managerId)));
    // The key depends on the kind of bonus; its translated text is then placed inside the
    // translated "manages" phrase, so two lookups are needed.
    const std::string targetKey = LabelsHelper::GetManagerUpgradeDialogManageTarget(*_managerDef->Bonus);
    _labelManagerSpecialization->SetText(
        Localization->GetLabelFormat(LabelsMap::ManagerBonus_Manages, Localization->GetLabel(targetKey)));

    const DefinitionsHolder& defs = *Core::DependencyScope::Game().Resolve<AppSystems::GameContext>().Defs;
    _imageIconCards->SetSprite(PreloadedSprite(defs.MainGame.Managers.TierUiSettings.at(_managerDef->Tier).IconCards));
    _imageIconManagersCurrency->SetSprite(PreloadedSprite(
        UiHelper::GetButtonSpriteNameForCurrency(defs, _mainGamePartContext->CurrencyIdManagerUpgrade())));
}

void DialogUpgradeManager::CreateBonusRows() {
    using enum WidgetManagerBonusType;
    const auto addRow = [this](WidgetManagerBonusType type) {
        _viewBuilder->CreateManagerBonus(this, *_pivotWidgetBonusManager, _managerId, type);
    };
    // The concrete type of the bonus picks the rows. A chef gets two, masterpiece chance above
    // speed-up chance, while a co-chef or a production point manager gets one.
    Core::VisitKind(*_managerDef->Bonus, Core::Overloaded{
                                             [&](const ChefManagerBonusDef&) {
                                                 addRow(ManagerChefMasterpieceChance);
                                                 addRow(ManagerChefSpeedUpChance);
                                             },
                                             [&](const CoChefManagerBonusDef&) { addRow(ManagerCoChefSpeedUp); },
                                             [&](const ProductionPointManagerBonusDef&) { addRow(ManagerIslandSpeed); },
                                         });
}

void DialogUpgradeManager::RefreshView() {
    const bool isMaxLevel = _managersLogic->CheckIfManagerIsMaxLevel(_managerId);
    _widgetButtonUpgrade->GetObject().SetActive(!isMaxLevel);
    // At the top level there is no next step to price, so the cost is not asked for and the button
    // stays hidden.
    if (isMaxLevel) {
        return;
    }
    const bool hired = _managersLogic->CheckIfManagerIsUnlocked(_managerId);
    _widgetButtonUpgrade->SetInteractable(_managersLogic->IsEnoughResourcesToUpgradeManager(_managerId));
    _labelUpgradeButtonTitle->SetText(
        Localization->GetLabel(hired ? LabelsMap::UpgradeButton_Upgrade : LabelsMap::UpgradeButton_Hire));

    const auto [cards, price] = _managersLogic->GetManagerUpgradeCost(_managerId);
    // Looks at the currency alone, to colour the price; CardsText colours the card count by
    // itself. A price of 50 against a balance of 30 is short, against exactly 50 it is not.
    const bool isShort = price > _currencyLogic->GetValue(_mainGamePartContext->CurrencyIdManagerUpgrade());
    _labelCards->SetText(WidgetManagerCard::CardsText(_managersLogic->GetManagerCards(_managerId), cards));
    // An upgrade that costs only cards shows neither the currency icon nor a zero.
    _imageIconManagersCurrency->GetObject().SetActive(price != 0);
    _labelManagersCurrencyPrice->GetObject().SetActive(price != 0);
    _labelManagersCurrencyPrice->SetText((isShort ? "<color=red>" : "") +
                                         AppSystems::ScientificNotation::ShowPossession(price));
}

void DialogUpgradeManager::PlayUpgradeEffects() {
    _particlesUpgrade->Reset();
    // Turns the tier into an index that starts at Rare, so Rare reads colour 0. The colour list
    // must follow the order of the enum, and a tier below Rare would give a negative index that
    // at() rejects.
    const int tierIndex = static_cast<int>(_managerDef->Tier) - static_cast<int>(Tier::Rare);
    for (const auto& particles : _particlesUpgradeToColoring) {
        particles->SetStartColor(_particlesUpgradeTierColors.at(tierIndex));
    }
    _particlesUpgrade->Play();
}

void DialogUpgradeManager::HandleUpgradeManagerClick() {
    // Hiring takes this path too, because the logic treats it as an upgrade of a locked manager.
    // Nothing is redrawn here, as the event handlers do that.
    _managersLogic->TryUpgradeManager(_managerId, PlacementConstants::ManagerUpgrade);
}

} // namespace Ui

/*
 * Adds the unlock and upgrade buttons to a card as its inner views, both priced in the soft
 * currency and labelled through the card's own localization. They differ in purchase mode and
 * label. Neither sets a price here; `ShowUpgradePrice` does that separately.
 */
#include "ui/dialogs/upgrade_buttons.h"

#include "generated/labels_map.h"
#include "services/context/game_part_context.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_upgrade_button.h"

namespace Ui {
namespace {

const std::string& SoftCurrencyId() {
    return Core::DependencyScope::Game().Resolve<AppSystems::IGamePartContext>().CurrencyIdSoft();
}

} // namespace

void AddUnlockButton(ViewBuilderManager& viewBuilder, WidgetGameBase& card,
                     const Engine::Handle<WidgetUpgradeButton>& button, std::function<void()> unlock) {
    viewBuilder.AddInnerView(&card, button, std::move(unlock), UpgradeButtonPurchaseMode::Single, nullptr,
                             SoftCurrencyId(), card.Localization->GetLabel(Generated::LabelsMap::UpgradeButton_Unlock));
}

void AddUpgradeButton(ViewBuilderManager& viewBuilder, WidgetGameBase& card,
                      const Engine::Handle<WidgetUpgradeButton>& button, std::function<void()> upgrade) {
    viewBuilder.AddInnerView(&card, button, std::move(upgrade), UpgradeButtonPurchaseMode::Multiple, nullptr,
                             SoftCurrencyId(),
                             card.Localization->GetLabel(Generated::LabelsMap::UpgradeButton_Upgrade));
}

void ShowUpgradePrice(WidgetUpgradeButton& button, std::optional<double> price) {
    // The test is whether a price is present, not what it is: a price of 0 still goes to
    // `SetPrice`, and only an empty optional gives the look of the last level.
    if (price) {
        button.SetPrice(*price, true, false);
    } else {
        button.SetMax();
    }
}

} // namespace Ui

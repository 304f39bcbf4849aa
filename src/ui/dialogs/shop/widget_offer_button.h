/*
 * Declares a button widget bound to one offer, chosen by the id given to BuildView. Children for a
 * plain button, an ads button and a timer sit side by side, and private show and hide steps decide
 * what is seen. A click and the result of a purchase come back through separate handlers, the
 * latter told whether the purchase succeeded.
 */
#pragma once

#include "engine/base/routine.h"
#include "ui/framework/widget_game_base.h"
#include "ui/kit/buttons/button_config.h"

namespace Core {
class PurchasesManager;
}
namespace Game::FeaturesLogic {
class OfferLogic;
class OffersLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class WidgetAdsButtonsView;
class WidgetButton;
class WidgetTimer;

/// Sells one offer: its price in whatever it costs, or a countdown while it cannot be had again.
class WidgetOfferButton final : public WidgetGameBase {
public:
    void BuildView(const std::string& offerId, bool isMainPlacement, std::function<void()> onPurchaseSucceed = {});

private:
    void CustomUninit() override;

    Engine::Routine Initialize();
    void RefreshView();
    void HideAll();
    void ShowPrice();
    void ShowButton(const ButtonConfig& config, bool interactable = true);
    void HandleClick();
    void HandlePurchaseResult(bool purchaseSucceed);

    Game::FeaturesLogic::OffersLogicManager* _offersLogic = nullptr;
    Core::PurchasesManager* _purchases = nullptr;

    Engine::Handle<WidgetButton> _widgetButton;
    Engine::Handle<WidgetAdsButtonsView> _widgetAdsButtonsView;
    Engine::Handle<WidgetTimer> _widgetTimer;

    // Shared ownership, so the offer's logic stays alive at least as long as this pointer holds
    // it.
    std::shared_ptr<Game::FeaturesLogic::OfferLogic> _offerLogic;
    std::function<void()> _onPurchaseSucceed;
    bool _initialized = false;

    NERILO_FIELDS(WidgetOfferButton, WidgetGameBase, _widgetButton, _widgetAdsButtonsView, _widgetTimer)
};

} // namespace Ui

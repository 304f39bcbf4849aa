#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Label;
}
namespace Game::FeaturesLogic {
class AdOffersLogicManager;
}

namespace Ui {

class WidgetAdsButtonsView;

/// Offers a sum of coins for one ad. Claimed or closed, the offer is gone.
class DialogAdOfferSoft final : public DialogBase {
public:
    void BuildView();

private:
    void HandleCloseClicked() override;
    void HandleAdSuccess();

    Game::FeaturesLogic::AdOffersLogicManager* _adOffersLogic = nullptr;

    Engine::Handle<WidgetAdsButtonsView> _widgetAdsButtonsView;
    Engine::Handle<Engine::Label> _labelRewardAmount;
    Engine::Handle<WidgetButton> _widgetButtonClose;

    NERILO_FIELDS(DialogAdOfferSoft, DialogBase, _widgetAdsButtonsView, _labelRewardAmount, _widgetButtonClose)
};

} // namespace Ui

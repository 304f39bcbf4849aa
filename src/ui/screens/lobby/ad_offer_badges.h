#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
}

namespace Game::FeaturesLogic {
class AdOffersLogicManager;
}

namespace Ui {

class WidgetButton;

/// The badge of the offer of coins for an ad, with a bar for the time that is left to take it.
class WidgetAdOfferSoft final : public WidgetGameBase {
public:
    void BuildView();

private:
    void OnFrame() override;
    void HandleClaimButtonClick();

    Game::FeaturesLogic::AdOffersLogicManager* _adOffersLogic = nullptr;

    Engine::Handle<WidgetButton> _widgetButtonClaim;
    Engine::Handle<Engine::Image> _progressBarTimeLeft;

    NERILO_FIELDS(WidgetAdOfferSoft, WidgetGameBase, _widgetButtonClaim, _progressBarTimeLeft)
};

/// Shows each ad offer's badge for as long as the offer stands.
class WidgetAdOffersContainerLobby final : public WidgetGameBase {
public:
    void BuildView();

private:
    void SetOfferShown(const std::string& placementKey, bool shown);

    Engine::Handle<WidgetAdOfferSoft> _widgetAdOfferSoft;

    std::map<std::string, Engine::Handle<WidgetGameBase>> _widgetsOffers;

    NERILO_FIELDS(WidgetAdOffersContainerLobby, WidgetGameBase, _widgetAdOfferSoft)
};

} // namespace Ui

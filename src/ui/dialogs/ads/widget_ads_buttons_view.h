#pragma once

#include "engine/base/routine.h"
#include "ui/framework/widget_game_base.h"
#include "ui/kit/buttons/button_config.h"

namespace AppSystems {
class GameAdManager;
struct GameContext;
} // namespace AppSystems

namespace Ui {

class WidgetButton;

/// The button that earns something for a rewarded ad. A player who is exempt from ads gets its twin, which pays at
/// once.
class WidgetAdsButtonsView final : public WidgetGameBase {
public:
    /// Either action may be empty. Neither is called once this use has ended.
    void BuildView(std::string placement, const std::string& adsButtonText, const std::string& noAdsButtonText,
                   std::function<void()> onSuccess, std::function<void()> onFail, bool isMainPlacement);

    bool HasNoAds() const;
    void SetMarker(bool state);

private:
    void CustomUninit() override;

    static ButtonConfig CreateAdsButtonConfig(std::function<void()> activeClick, const std::string& text);
    Engine::Routine WatchNoAds(bool hadNoAds);
    void UpdateButtonsState();
    void UpdateAdsButtonInteractable();
    void HandleClaimClicked();
    void HandleSuccess();
    void HandleShowAdsFailed();

    AppSystems::GameContext* _gameContext = nullptr;
    AppSystems::GameAdManager* _adManager = nullptr;

    Engine::Handle<WidgetButton> _widgetAdsButton;
    Engine::Handle<WidgetButton> _widgetNoAdsClaimButton;

    std::function<void()> _onSuccess;
    std::function<void()> _onFail;
    std::string _placement;

    NERILO_FIELDS(WidgetAdsButtonsView, WidgetGameBase, _widgetAdsButton, _widgetNoAdsClaimButton)
};

} // namespace Ui

#pragma once

#include "core/events/game_event.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "services/game_state/logic_managers.h"

namespace Ui {
class DialogCurrenciesHeader;
class ScreenLobby;
class ScreenOnSceneWidgets;
class ViewBuilderManager;
} // namespace Ui

namespace Game::FeaturesView {

/// Opens the lobby, and keeps its three views for everyone else. They are empty while a level is being installed.
class GameScreensController final : public AppSystems::IGlobalLogicManager {
public:
    void Init() override;
    void OpenLobby();

    void SetCurrenciesHeaderActive(bool active) const;
    /// The point of the screen to which the camera brings a tapped station.
    Engine::Vector2 GetCameraTargetFocusScreenPosition() const;

    const Engine::Handle<Ui::DialogCurrenciesHeader>& DialogCurrenciesHeader() const { return _currenciesHeader; }
    const Engine::Handle<Ui::ScreenLobby>& ScreenLobby() const { return _screenLobby; }
    const Engine::Handle<Ui::ScreenOnSceneWidgets>& ScreenOnSceneWidgets() const { return _screenOnSceneWidgets; }

    Core::GameEvent<> OnLobbyOpened;

private:
    Ui::ViewBuilderManager* _viewBuilder = nullptr;
    Engine::Handle<Ui::DialogCurrenciesHeader> _currenciesHeader;
    Engine::Handle<Ui::ScreenLobby> _screenLobby;
    Engine::Handle<Ui::ScreenOnSceneWidgets> _screenOnSceneWidgets;
};

} // namespace Game::FeaturesView

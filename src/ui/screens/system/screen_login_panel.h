#pragma once

#include "core/logging/logger.h"
#include "engine/base/routine.h"
#include "ui/screens/screen_base.h"

namespace AppSystems {
class SocialManager;
}

namespace Ui {

class DialogBase;
class WidgetButton;
class WidgetSocialNetwork;

/// A start screen on which the player may sign in to a social network first.
class ScreenLoginPanel final : public ScreenBase {
public:
    static constexpr char BindPath[] = "authentication/bind";

    void BuildView(std::function<void()> onStart);

private:
    void CustomUninit() override;

    Engine::Routine ConnectFacebook();
    void ShowConnectError();

    AppSystems::SocialManager* _socialManager = nullptr;
    Core::Logger _logger = Core::Logger::For<ScreenLoginPanel>();

    Engine::Handle<WidgetButton> _buttonStart;
    Engine::Handle<Engine::Transform> _containerSocialNetworks;

    Engine::Handle<WidgetSocialNetwork> _widgetFacebook;
    /// The throbber, and after it perhaps the error.
    Engine::Handle<DialogBase> _popup;

    NERILO_FIELDS(ScreenLoginPanel, ScreenBase, _buttonStart, _containerSocialNetworks)
};

} // namespace Ui

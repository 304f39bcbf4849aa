#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Image;
}

namespace Game::FeaturesLogic {
class GlobalLevelLogicManager;
}

namespace Ui {

/// Tells what the next global level brings, and on its button buys it and moves the game there.
class DialogNewGlobalLevel final : public DialogBase {
public:
    void BuildView(int newGlobalLevelIndex);

private:
    void HandleNewLevelClicked();

    Game::FeaturesLogic::GlobalLevelLogicManager* _globalLevels = nullptr;

    Engine::Handle<Engine::Transform> _containerNewFeatures;
    Engine::Handle<WidgetButton> _widgetButtonGoToNewLevel;
    Engine::Handle<Engine::Image> _imageLootBoxIcon;
    Engine::Handle<Engine::Image> _imageIconMultiplierCurrent;
    Engine::Handle<Engine::Image> _imageIconMultiplierNext;

    NERILO_FIELDS(DialogNewGlobalLevel, DialogBase, _containerNewFeatures, _widgetButtonGoToNewLevel, _imageLootBoxIcon,
                  _imageIconMultiplierCurrent, _imageIconMultiplierNext)
};

} // namespace Ui

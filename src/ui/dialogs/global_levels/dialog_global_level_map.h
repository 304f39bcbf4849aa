#pragma once

#include "ui/dialogs/dialog_base_disable_camera.h"

namespace Engine {
class ScrollView;
}

namespace Ui {

class WidgetGlobalLevelOnMap;

/// All global levels, from the first at the bottom to the last at the top. It opens at the present one.
class DialogGlobalLevelMap final : public DialogBaseDisableCamera {
public:
    void BuildView();

private:
    void CustomUninit() override;

    Engine::Handle<Engine::ScrollView> _scrollRectWidgets;
    std::vector<Engine::Handle<WidgetGlobalLevelOnMap>> _widgetsLevels;
    Engine::Handle<WidgetButton> _widgetButtonClose;

    NERILO_FIELDS(DialogGlobalLevelMap, DialogBaseDisableCamera, _scrollRectWidgets, _widgetsLevels, _widgetButtonClose)
};

} // namespace Ui

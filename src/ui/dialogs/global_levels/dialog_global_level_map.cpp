/*
 * Fills the map with one widget per global level and scrolls to the current level while the layout
 * settles.
 */
#include "ui/dialogs/global_levels/dialog_global_level_map.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "ui/dialogs/global_levels/widget_global_level_on_map.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"

namespace Ui {

namespace {

/// The scroll position is held for so long, while the layout settles.
constexpr float SettleSeconds = 0.25f;

} // namespace

NERILO_REGISTER_COMPONENT(DialogGlobalLevelMap)

void DialogGlobalLevelMap::BuildView() {
    const auto& levels = Core::DependencyScope::Game().Resolve<Game::FeaturesLogic::GlobalLevelLogicManager>();

    AddCloseButton(_widgetButtonClose);
    // Level indices start at 1 and the widget list at 0; at() throws if there are fewer widgets
    // than levels.
    for (int index = 1; index <= levels.GetMaxLevelIndex(); ++index) {
        _viewBuilder->AddInnerView(this, _widgetsLevels.at(index - 1), index);
    }

    // Level 3 of 5 gives 2 / 4 = 0.5. The lower bound of 1 avoids dividing by zero when there is
    // one level.
    const float position = static_cast<float>(levels.GlobalLevelIndex() - 1) /
                           static_cast<float>(std::max(levels.GetMaxLevelIndex() - 1, 1));
    Engine::Tweens::Wait(*_scrollRectWidgets, SettleSeconds).OnUpdate([this, position] {
        _scrollRectWidgets->SetVerticalNormalizedPosition(position);
    });
}

void DialogGlobalLevelMap::CustomUninit() {
    // The wait's callback captures this, so it must not outlive the dialog.
    Engine::Tweens::Kill(_scrollRectWidgets.Get());
    DialogBaseDisableCamera::CustomUninit();
}

} // namespace Ui

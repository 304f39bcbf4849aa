#pragma once

#include "engine/base/routine.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
}

namespace Ui {

/// A small bar that shows how far the cooks are with the accepted takeaway order.
class WidgetTakeawayOrdersLobby final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Routine FollowOrder();

    Engine::Handle<Engine::Object> _goOrderProgress;
    Engine::Handle<Engine::Image> _imageProgressFill;

    NERILO_FIELDS(WidgetTakeawayOrdersLobby, WidgetGameBase, _goOrderProgress, _imageProgressFill)
};

} // namespace Ui

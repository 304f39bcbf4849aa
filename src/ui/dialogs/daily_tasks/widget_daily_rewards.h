#pragma once

#include "engine/scene/child_list.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game::FeaturesLogic {
class DailyTasksLogicManager;
}

namespace Ui {

class InputReceiver;

/// One day's chest: locked, waiting for a tap, or collected.
class WidgetDailyChest final : public WidgetGameBase {
public:
    void BuildView(int chestIndex);
    void RefreshView();

private:
    void HandleClick();

    Game::FeaturesLogic::DailyTasksLogicManager* _dailyTasksLogicManager = nullptr;

    Engine::Handle<InputReceiver> _inputReceiver;
    Engine::Handle<Engine::Image> _imageRoot;
    Engine::Handle<Engine::Image> _imageChest;
    Engine::Handle<Engine::Label> _labelDayNumber;
    Engine::Handle<Engine::Object> _goCheckMark;
    Engine::Handle<Engine::Object> _goParticles;
    Engine::Handle<Engine::Object> _goGlow;
    Engine::Color _colorDefault;
    Engine::Color _colorCollected;

    int _chestIndex = 0;

    NERILO_FIELDS(WidgetDailyChest, WidgetGameBase, _inputReceiver, _imageRoot, _imageChest, _labelDayNumber,
                  _goCheckMark, _goParticles, _goGlow, _colorDefault, _colorCollected)
};

/// The row of daily chests. Its template holds one for each chest of the tables.
class WidgetDailyRewards final : public WidgetGameBase {
public:
    void BuildView();

private:
    void RefreshView();

    Engine::ChildList<WidgetDailyChest> _widgetDailyChests;

    NERILO_FIELDS(WidgetDailyRewards, WidgetGameBase, _widgetDailyChests)
};

} // namespace Ui

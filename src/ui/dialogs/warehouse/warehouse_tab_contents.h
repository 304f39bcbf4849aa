#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A tile for each ingredient of the level.
class WidgetTabContentWarehouse final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Handle<Engine::Transform> _containerFridgeSlots;

    NERILO_FIELDS(WidgetTabContentWarehouse, WidgetGameBase, _containerFridgeSlots)
};

/// A row for each carrier of the level, hired or not.
class WidgetTabContentCarriers final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Handle<Engine::Transform> _containerCarriers;

    NERILO_FIELDS(WidgetTabContentCarriers, WidgetGameBase, _containerCarriers)
};

/// A row for each truck of the level, bought or not.
class WidgetTabContentTrucks final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Handle<Engine::Transform> _containerTrucks;

    NERILO_FIELDS(WidgetTabContentTrucks, WidgetGameBase, _containerTrucks)
};

/// A row for each ship of the level, bought or not.
class WidgetTabContentShips final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Handle<Engine::Transform> _containerShips;

    NERILO_FIELDS(WidgetTabContentShips, WidgetGameBase, _containerShips)
};

} // namespace Ui

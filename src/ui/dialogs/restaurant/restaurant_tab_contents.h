#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

class WidgetManagerCard;

/// A row for each cook's place, beside the cards of the kitchen's two managers.
class WidgetTabContentCooks final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Handle<Engine::Transform> _containerCooks;
    Engine::Handle<WidgetManagerCard> _widgetManagerCardChef;
    Engine::Handle<WidgetManagerCard> _widgetManagerCardCoChef;

    NERILO_FIELDS(WidgetTabContentCooks, WidgetGameBase, _containerCooks, _widgetManagerCardChef,
                  _widgetManagerCardCoChef)
};

/// A row for each ingredient that the kitchen stores.
class WidgetTabContentFridgeSlots final : public WidgetGameBase {
public:
    void BuildView();

private:
    Engine::Handle<Engine::Transform> _containerFridgeSlots;

    NERILO_FIELDS(WidgetTabContentFridgeSlots, WidgetGameBase, _containerFridgeSlots)
};

} // namespace Ui

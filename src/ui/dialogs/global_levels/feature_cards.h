#pragma once

#include "definitions/global_levels_defs.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

/// A card for each of a level's novelties, in their order.
void CreateFeatureCards(ViewBuilderManager& viewBuilder, WidgetGameBase& parent, Engine::Transform& pivot,
                        const std::vector<std::shared_ptr<Definitions::IGlobalLevelFeatureDef>>& features);

/// Room for more cooks, carriers, trucks or ships.
class WidgetGlobalLevelFeatureLimitIncrease final : public WidgetGameBase {
public:
    void BuildView(const Definitions::LimitIncreaseGlobalLevelFeatureDef& feature);

private:
    Engine::Handle<Engine::Image> _imageIconCook;
    Engine::Handle<Engine::Image> _imageIconCarrier;
    Engine::Handle<Engine::Image> _imageIconTruck;
    Engine::Handle<Engine::Image> _imageIconShip;
    Engine::Handle<Engine::Label> _labelCurrent;
    Engine::Handle<Engine::Label> _labelNext;

    NERILO_FIELDS(WidgetGlobalLevelFeatureLimitIncrease, WidgetGameBase, _imageIconCook, _imageIconCarrier,
                  _imageIconTruck, _imageIconShip, _labelCurrent, _labelNext)
};

/// A manager whose cards begin to turn up.
class WidgetGlobalLevelFeatureNewManager final : public WidgetGameBase {
public:
    void BuildView(const Definitions::NewManagerGlobalLevelFeatureDef& feature);

private:
    Engine::Handle<Engine::Image> _imageIcon;

    NERILO_FIELDS(WidgetGlobalLevelFeatureNewManager, WidgetGameBase, _imageIcon)
};

/// An ingredient that earlier levels lack.
class WidgetGlobalLevelFeatureNewResource final : public WidgetGameBase {
public:
    void BuildView(const Definitions::NewResourceGlobalLevelFeatureDef& feature);

private:
    Engine::Handle<Engine::Image> _imageIcon;

    NERILO_FIELDS(WidgetGlobalLevelFeatureNewResource, WidgetGameBase, _imageIcon)
};

} // namespace Ui

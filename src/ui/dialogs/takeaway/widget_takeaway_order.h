#pragma once

#include "engine/base/math.h"
#include "ui/dialogs/takeaway/widget_takeaway_order_base.h"

namespace Engine {
class Graphic;
}

namespace Ui {

class WidgetAdsButtonsView;
class WidgetButton;

/// The card of an order on offer. A VIP's pays with a chest, and is accepted by watching an ad.
class WidgetTakeawayOrder final : public WidgetTakeawayOrderBase {
public:
    void BuildView();
    void SetData(int orderIndex);

private:
    void ShowKind(bool vip, bool best);

    Engine::Handle<Engine::Image> _imageChestReward;
    std::vector<Engine::Handle<Engine::Graphic>> _colorableGraphicGroup1;
    std::vector<Engine::Handle<Engine::Graphic>> _colorableGraphicGroup2;
    /// Each for a regular order, the best one and a VIP's.
    std::vector<Engine::Color> _colorsGroup1;
    std::vector<Engine::Color> _colorsGroup2;
    std::vector<Engine::Handle<Engine::Object>> _specialHeaderObjects;
    Engine::Handle<Engine::Label> _labelSpecialHeader;
    Engine::Handle<WidgetButton> _widgetButtonAccept;
    Engine::Handle<WidgetAdsButtonsView> _widgetAdsButtonsViewAccept;

    int _orderIndex = 0;

    NERILO_FIELDS(WidgetTakeawayOrder, WidgetTakeawayOrderBase, _imageChestReward, _colorableGraphicGroup1,
                  _colorableGraphicGroup2, _colorsGroup1, _colorsGroup2, _specialHeaderObjects, _labelSpecialHeader,
                  _widgetButtonAccept, _widgetAdsButtonsViewAccept)
};

} // namespace Ui

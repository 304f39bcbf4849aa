#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class ScrollView;
}

namespace Ui {

/// The sections of the shop that the player's harbour allows. It is built once, and each button follows its own offer.
class DialogShop final : public DialogBase {
public:
    void BuildView();

private:
    void CustomUninit() override;

    Engine::Handle<Engine::ScrollView> _scrollRectShopBlocks;
    Engine::Handle<Engine::RectTransform> _containerShopBlocks;
    Engine::Handle<WidgetButton> _widgetButtonClose;

    NERILO_FIELDS(DialogShop, DialogBase, _scrollRectShopBlocks, _containerShopBlocks, _widgetButtonClose)
};

} // namespace Ui

/*
 * Turns the definition of a shop section into a heading and a grid of offer cards. Both kinds of
 * section go through InitBlock for the heading and differ only in the list that they read and the
 * card that they create.
 */
#include "ui/dialogs/shop/shop_blocks.h"

#include "engine/ui/label.h"
#include "ui/dialogs/shop/shop_offer_views.h"
#include "ui/framework/view_support.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetShopBlockBackground)
NERILO_REGISTER_COMPONENT(WidgetGridShopBlock)
NERILO_REGISTER_COMPONENT(WidgetGridShopBlockTimeSkip)

void WidgetShopBlockBackground::BuildView(const std::string& shopBlockId) {
    const std::string name = Localization->GetLabel(LabelsHelper::GetShopBlockNameKey(shopBlockId));
    // Both labels need the same text, as one lies behind the other.
    _labelGroupHeaderBgr->SetText(name);
    _labelGroupHeader->SetText(name);
}

void WidgetShopBlockBase::InitBlock(const Definitions::ShopBlockBaseDef& shopBlockBaseDef) {
    // The heading gets only the block's id and looks up the localized name by itself.
    _viewBuilder->AddInnerView(this, _widgetShopBlockBackground, shopBlockBaseDef.ShopBlockId);
}

void WidgetGridShopBlock::BuildView(const Definitions::GridShopBlockDef& gridShopBlockDef) {
    InitBlock(gridShopBlockDef);
    // The cards keep the order of the definition, and an empty list leaves a heading without
    // cards.
    for (const auto& item : gridShopBlockDef.Offers) {
        _viewBuilder->CreateSimpleShopOfferView(this, *_containerElements, item);
    }
}

void WidgetGridShopBlockTimeSkip::BuildView(const Definitions::TimeSkipShopBlockDef& timeSkipShopBlockDef) {
    InitBlock(timeSkipShopBlockDef);
    for (const auto& item : timeSkipShopBlockDef.TimeSkipOffers) {
        // These items need their own card, which also shows a length of time.
        _viewBuilder->CreateTimeSkipShopOfferView(this, *_containerElements, item);
    }
}

} // namespace Ui

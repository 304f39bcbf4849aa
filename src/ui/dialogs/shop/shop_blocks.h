/*
 * Gives the sections of the shop a common base that holds the heading and the container for cards,
 * while each final class accepts one type of block definition. The base has no public BuildView,
 * so a section can be built only through a final class, which has to call InitBlock itself.
 */
#pragma once

#include "definitions/offers_defs.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Label;
}

namespace Ui {

/// The heading of a section of the shop.
class WidgetShopBlockBackground final : public WidgetGameBase {
public:
    // Takes the block's id, from which the key of its name is made.
    void BuildView(const std::string& shopBlockId);

private:
    /// The other's shadow.
    Engine::Handle<Engine::Label> _labelGroupHeaderBgr;
    Engine::Handle<Engine::Label> _labelGroupHeader;

    NERILO_FIELDS(WidgetShopBlockBackground, WidgetGameBase, _labelGroupHeaderBgr, _labelGroupHeader)
};

/// A section of the shop: a heading over a grid of cards.
class WidgetShopBlockBase : public WidgetGameBase {
protected:
    // Builds the heading only and leaves the container empty.
    void InitBlock(const Definitions::ShopBlockBaseDef& shopBlockBaseDef);

    Engine::Handle<WidgetShopBlockBackground> _widgetShopBlockBackground;
    // Parent of the cards that the derived classes create.
    Engine::Handle<Engine::Transform> _containerElements;

    NERILO_FIELDS(WidgetShopBlockBase, WidgetGameBase, _widgetShopBlockBackground, _containerElements)
};

// A section of ordinary offers.
class WidgetGridShopBlock final : public WidgetShopBlockBase {
public:
    void BuildView(const Definitions::GridShopBlockDef& gridShopBlockDef);

    NERILO_FIELDS(WidgetGridShopBlock, WidgetShopBlockBase)
};

// A section of offers that skip time.
class WidgetGridShopBlockTimeSkip final : public WidgetShopBlockBase {
public:
    void BuildView(const Definitions::TimeSkipShopBlockDef& timeSkipShopBlockDef);

    NERILO_FIELDS(WidgetGridShopBlockTimeSkip, WidgetShopBlockBase)
};

} // namespace Ui

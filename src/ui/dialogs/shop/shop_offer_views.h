#pragma once

#include "ui/framework/widget_game_base.h"

namespace Definitions {
struct IRewardDef;
struct SimpleOfferShopItemDef;
struct TimeSkipOfferShopItemDef;
} // namespace Definitions
namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

class WidgetOfferButton;
class WidgetRewardIconLabel;

/// A card of the shop: a picture, the offer's first reward and the button that buys it.
class WidgetShopOfferViewBase : public WidgetGameBase {
protected:
    static const Definitions::IRewardDef& FirstRewardOf(const std::string& offerId);
    void ShowOffer(const std::string& offerId, const std::string& iconSprite);

private:
    Engine::Handle<WidgetOfferButton> _widgetOfferButton;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<WidgetRewardIconLabel> _widgetRewardIconLabel;

    NERILO_FIELDS(WidgetShopOfferViewBase, WidgetGameBase, _widgetOfferButton, _imageIcon, _widgetRewardIconLabel)
};

class WidgetSimpleShopOfferView final : public WidgetShopOfferViewBase {
public:
    void BuildView(const Definitions::SimpleOfferShopItemDef& item);

    NERILO_FIELDS(WidgetSimpleShopOfferView, WidgetShopOfferViewBase)
};

/// The card of an offer whose first reward is minutes of income.
class WidgetTimeSkipShopOfferView final : public WidgetShopOfferViewBase {
public:
    void BuildView(const Definitions::TimeSkipOfferShopItemDef& item);

private:
    Engine::Handle<Engine::Label> _labelTime;

    NERILO_FIELDS(WidgetTimeSkipShopOfferView, WidgetShopOfferViewBase, _labelTime)
};

} // namespace Ui

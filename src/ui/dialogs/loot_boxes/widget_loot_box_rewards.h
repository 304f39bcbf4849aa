/*
 * Declares a common base for loot box reward cards and its two concrete forms. The base handles
 * the background effect and the cleanup, while each form adds a BuildView for its own reward
 * record, which has to be called before the effect can be played.
 */
#pragma once

#include "engine/base/math.h"
#include "logic/rewards/reward_info.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine

namespace Ui {

class WidgetManagerCard;

/// A card that comes out of a loot box, with a glory behind it that shines once it has arrived.
class ILootBoxRewardWidget : public WidgetGameBase {
public:
    // Needs the effect that BuildView creates, since the handle is dereferenced without a check.
    void PlayBackgroundEffect() const;
    Engine::CanvasGroup& Group() const;

protected:
    // Meant to be called once per build: a second call would replace the handle, and CustomUninit
    // destroys just the effect it holds then.
    void CreateBackgroundEffect(const std::string& name);
    void CustomUninit() override;

private:
    Engine::Handle<Engine::Object> _pivotBackgroundVfx;
    // Created at run time under the pivot, so unlike the pivot it is not listed in NERILO_FIELDS.
    Engine::Handle<Engine::Object> _backgroundVfxInstance;

    NERILO_FIELDS(ILootBoxRewardWidget, WidgetGameBase, _pivotBackgroundVfx)
};

class WidgetLootBoxRewardCurrency final : public ILootBoxRewardWidget {
public:
    void BuildView(const Game::FeaturesLogic::CurrencyRewardInfo& rewardInfo);

private:
    Engine::Handle<Engine::Image> _imageBgr;
    Engine::Handle<Engine::Image> _imageCurrencyIcon;
    Engine::Handle<Engine::Label> _labelName;
    Engine::Handle<Engine::Label> _labelAmount;

    NERILO_FIELDS(WidgetLootBoxRewardCurrency, ILootBoxRewardWidget, _imageBgr, _imageCurrencyIcon, _labelName,
                  _labelAmount)
};

class WidgetLootBoxRewardManagerCards final : public ILootBoxRewardWidget {
public:
    void BuildView(const Game::FeaturesLogic::ManagerCardRewardInfo& rewardInfo);

private:
    Engine::Handle<WidgetManagerCard> _widgetManagerCard;
    Engine::Handle<Engine::Label> _labelCardsCount;
    /// Marks a manager's first cards.
    Engine::Handle<Engine::Object> _goNew;

    NERILO_FIELDS(WidgetLootBoxRewardManagerCards, ILootBoxRewardWidget, _widgetManagerCard, _labelCardsCount, _goNew)
};

} // namespace Ui

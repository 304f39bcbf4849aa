/*
 * Fills the two kinds of loot box reward card, one for currency and one for manager cards, on top
 * of a shared base that owns a background effect. Each BuildView sets its own labels and images
 * from the reward record, then creates the effect switched off. PlayBackgroundEffect turns it on
 * later, so BuildView has to run first. CustomUninit stops the tweens and destroys the effect.
 */
#include "ui/dialogs/loot_boxes/widget_loot_box_rewards.h"

#include "core/helpers/color_helper.h"
#include "definitions/definitions_holder.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/managers/managers_logic_manager.h"
#include "services/context/game_context.h"
#include "services/context/main_game_part_context.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/managers/widget_manager_card.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(WidgetLootBoxRewardCurrency)
NERILO_REGISTER_COMPONENT(WidgetLootBoxRewardManagerCards)

void ILootBoxRewardWidget::PlayBackgroundEffect() const {
    _backgroundVfxInstance->SetActive(true);
}

Engine::CanvasGroup& ILootBoxRewardWidget::Group() const {
    return GetObject().GetComponent<Engine::CanvasGroup>();
}

void ILootBoxRewardWidget::CreateBackgroundEffect(const std::string& name) {
    _backgroundVfxInstance = &CreateEffect(name, *_pivotBackgroundVfx);
    _backgroundVfxInstance->SetActive(false);
}

void ILootBoxRewardWidget::CustomUninit() {
    // Tweens aimed at the transform or the canvas group could otherwise go on working on a widget
    // that is being torn down.
    Engine::Tweens::Kill(&GetTransform());
    Engine::Tweens::Kill(&Group());
    // The handle is still empty if BuildView never ran, and then there is no effect to destroy.
    if (_backgroundVfxInstance) {
        Engine::DestroyImmediate(*_backgroundVfxInstance);
    }
    WidgetGameBase::CustomUninit();
}

void WidgetLootBoxRewardCurrency::BuildView(const CurrencyRewardInfo& rewardInfo) {
    const auto& context = DependencyScope::Game().Resolve<AppSystems::GameContext>();
    const Definitions::CurrencyDef& currency = context.Defs->Currencies.Currencies.at(rewardInfo.CurrencyId);

    _imageBgr->SetColor(Core::ColorHelper::ToColor(currency.ColorLootboxRewardBgr.ColorHex));
    _imageCurrencyIcon->SetSprite(PreloadedSprite(currency.IconReward));
    _labelAmount->SetText(AppSystems::ScientificNotation::ShowPossession(rewardInfo.Amount));
    _labelName->SetText(Localization->GetLabel(LabelsHelper::GetCurrencyNameKey(rewardInfo.CurrencyId)));
    CreateBackgroundEffect("UI_Lootbox_Card_Rare");
}

void WidgetLootBoxRewardManagerCards::BuildView(const ManagerCardRewardInfo& rewardInfo) {
    const auto& managers = DependencyScope::Game().Resolve<ManagersLogicManager>();
    const auto& defs = DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>().MainDefs();
    const std::string& id = rewardInfo.ManagerId;

    _viewBuilder->AddInnerView(this, _widgetManagerCard, ManagerCardConfig{.ManagerId = id});
    _labelCardsCount->SetText(fmt::format("+{0}", rewardInfo.CardsCount));
    // The held count is compared with the reward itself, so the cards must already be credited
    // when this runs. With a reward of 5, a locked manager now holding 5 had none before and is
    // marked new; one now holding 8 already had 3 and is not.
    _goNew->SetActive(!managers.CheckIfManagerIsUnlocked(id) && managers.GetManagerCards(id) == rewardInfo.CardsCount);
    // The glow follows the manager's tier, so that tier needs an entry in LootBoxTierSettings.
    CreateBackgroundEffect(defs.LootBoxes.LootBoxTierSettings.at(defs.Managers.Managers.at(id).Tier).VfxUiCardGlow);
}

} // namespace Ui

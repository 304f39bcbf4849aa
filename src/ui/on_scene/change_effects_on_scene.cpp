/*
 * Shows a gained or lost amount as an icon and text that rise and then fade. Both BuildView
 * methods reduce their change to a sprite, a signed text and a colour and pass them to Play, which
 * resets the view and starts the tweens. The tweens carry the widget as their id, so CustomUninit
 * can stop them together.
 */
#include "ui/on_scene/change_effects_on_scene.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/formatting/scientific_notation.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

using namespace Engine;
using AppSystems::ScientificNotation::ShowPossession;

namespace {

constexpr Vector2 Rise{0, 130};
constexpr float RiseSeconds = 1;
// Longer than the rise, so the label stands still briefly before fading; it is gone after 1.7 s.
constexpr float FadeDelay = 1.2f;
constexpr float FadeSeconds = 0.5f;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetCurrencyChangeEffectOnScene)
NERILO_REGISTER_COMPONENT(WidgetResourceChangeEffectOnScene)

void WidgetChangeEffectOnSceneBase::Play(Vector3 position, Asset<Sprite> icon, std::string text, Color textColor) {
    InitOnSceneBase(position);
    _imageIcon->SetSprite(std::move(icon));
    _labelValue->SetText(std::move(text));
    _labelValue->SetColor(textColor);

    // A reused widget would otherwise start where its last rise ended.
    _pivotAnimationRoot->SetAnchoredPosition({0, 0});
    Tweens::Property(*_pivotAnimationRoot, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Rise,
                     RiseSeconds)
        .SetId(this);
    for (Graphic* graphic : std::array<Graphic*, 2>{&*_imageIcon, &*_labelValue}) {
        // Must follow SetColor: a colour read from a label that has already faded brings its zero
        // alpha along.
        graphic->SetAlpha(1);
        Tweens::Property(*graphic, &Graphic::Alpha, &Graphic::SetAlpha, 0.0f, FadeSeconds)
            .SetDelay(FadeDelay)
            .SetId(this);
    }
}

Color WidgetChangeEffectOnSceneBase::LabelColor() const {
    return _labelValue->GetColor();
}

void WidgetChangeEffectOnSceneBase::CustomUninit() {
    Tweens::Kill(this);
    WidgetGameBase::CustomUninit();
}

void WidgetCurrencyChangeEffectOnScene::BuildView(const Game::FeaturesLogic::CurrencyInfo& change, Vector3 position,
                                                  Color labelColor) {
    Play(position, CurrencyIcon(change.Id), (change.Value > 0 ? "+" : "") + ShowPossession(change.Value), labelColor);
}

void WidgetResourceChangeEffectOnScene::BuildView(const Game::FeaturesLogic::IngredientResourceInfo& change,
                                                  Vector3 position) {
    // The sign is written here, so the amount is passed without its own.
    Play(position, IngredientIcon(change.Id), (change.Value > 0 ? "+" : "-") + ShowPossession(std::abs(change.Value)),
         LabelColor());
}

} // namespace Ui

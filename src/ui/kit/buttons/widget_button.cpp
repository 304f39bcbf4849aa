/*
 * Builds a button's face from its config and keeps background, marker and clicks in step with
 * whether it is interactable. `BuildView` prepares what lasts for one use and hands over to
 * `SetConfig`, which rebuilds the parts of both lines and applies the state; it can be called
 * again at any time during the use. Interactable means that the caller's flag and the price check
 * both hold, and a change of either refreshes marker and background. `CustomUninit` puts the
 * button back for its next user.
 */
#include "ui/kit/buttons/widget_button.h"

#include "core/resources/resource_manager.h"
#include "engine/ui/image.h"
#include "services/context/game_context.h"
#include "services/economy/currency_logic.h"
#include "services/formatting/scientific_notation.h"
#include "ui/framework/ui_material_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button_marker.h"
#include "ui/kit/buttons/widget_button_standard.h"
#include "ui/kit/buttons/widget_button_style_resources.h"
#include "ui/kit/buttons/widget_part_image.h"
#include "ui/kit/buttons/widget_part_text.h"
#include "ui/kit/call_if_set.h"
#include "ui/labels/ui_helper.h"

namespace Ui {
namespace {

// The table follows the order of `ButtonTextSize`, so a new value needs an entry at the same
// position. `T42` is at index 5 and gives 42.
int FontSizeOf(ButtonTextSize size) {
    constexpr std::array Sizes{60, 56, 100, 72, 48, 42, 30};
    return Sizes.at(static_cast<size_t>(size));
}

} // namespace

NERILO_REGISTER_COMPONENT(WidgetButton)

void WidgetButton::BuildView(const ButtonConfig& config) {
    Core::DependencyScope::Game().Inject(_resources, _gameContext, _materials);
    GetObject().SetActive(true);
    // The marker must exist before `SetConfig`, because `ApplyMarkerState` skips a missing one.
    CreateMarker();

    // The handlers read `_config` when they run, so a later `SetConfig` changes what a click does.
    // The sound name is passed only here and stays for the whole use.
    _viewBuilder->AddInnerView(
        this, _widgetButtonStandard,
        [this] { CallIfSet(Interactable() ? _config.ActiveClick : _config.InactiveClick); }, config.SoundEffectName);
    _widgetButtonStandard->SetOnPointerUpDown([this] { CallIfSet(_config.PointerDown); },
                                              [this] { CallIfSet(_config.PointerUp); });

    Engine::RectTransform& rect = GetRectTransform();
    // A layout may have moved the anchors in an earlier use. A button in a template stays where that put it.
    if (IsDynamicCreated()) {
        rect.SetAnchors(Engine::Vector2(0.5f), Engine::Vector2(0.5f));
    }
    // `SetConfig` doesn't look at the size, so it takes effect only when the view is built.
    if (config.ButtonSize != Engine::Vector2(0)) {
        _sizeToRestore = rect.OwnSize();
        rect.SetSizeDelta(config.ButtonSize);
    }
    // Both flags are reset before `SetConfig`, which may then turn the price check off.
    _interactable = true;
    _interactablePriceCheck = true;
    SetConfig(config);
}

void WidgetButton::CustomUninit() {
    // This walks `_views`, so it must come before the list is cleared.
    SetGrayscaleForChildViews(false);
    // The next user may keep the background as it finds it.
    _interactablePriceCheck = true;
    SetInteractable(true);
    if (const auto size = std::exchange(_sizeToRestore, std::nullopt)) {
        GetRectTransform().SetSizeDelta(*size);
    }
    _views.clear();
    _widgetMarker = nullptr;
    // The base call below drops the subscription, so the next use has to subscribe again.
    _followsBalance = false;
    WidgetGameBase::CustomUninit();
}

void WidgetButton::CreateMarker() {
    _widgetMarker = _markerType == WidgetButtonMarkerType::Big
                        ? _viewBuilder->CreateButtonMarker_Big(this, *_pivotMarker)
                        : _viewBuilder->CreateButtonMarker(this, *_pivotMarker);
}

void WidgetButton::SetConfig(const ButtonConfig& config) {
    // The copy comes first because all the steps below read `_config`, not the argument.
    _config = config;
    // The `NoBackground` style disables the image, so it is enabled again in case the new style
    // needs it.
    _imageSprite->SetEnabled(true);
    ClearParts();
    BuildLine({_config.ContentConfigLower, *_pivotContentLower, _textSizeLower});
    BuildLine({_config.ContentConfigUpper, *_pivotContentUpper, _textSizeUpper});
    FollowBalance();
    ApplyInteractableState();
    ApplyMarkerState();
}

void WidgetButton::ClearParts() {
    // The parts lose the gray material while `_views` still lists them.
    SetGrayscaleForChildViews(false);
    for (const auto& part : std::exchange(_views, {})) {
        RemoveInnerView(part);
    }
}

void WidgetButton::BuildLine(const Line& line) {
    const ButtonContentConfig& content = line.Content;
    // The count tells whether this line added anything. An empty label, no image and no price
    // leave it unchanged, and the pivot is hidden.
    const size_t partsBefore = _views.size();
    if (!content.Label.empty()) {
        AddText(line, content.LocalizeLabel ? Localization->GetLabel(content.Label) : content.Label);
    }
    if (!content.ImageName.empty()) {
        AddImage(line, content.ImageName);
    }
    if (const auto& price = content.Price) {
        if (!price->CurrencyId.empty()) {
            AddImage(line, UiHelper::GetButtonSpriteNameForCurrency(*_gameContext->Defs, price->CurrencyId));
        }
        AddText(line, AppSystems::ScientificNotation::ShowPrice(price->Amount));
    }
    line.Pivot.GetObject().SetActive(_views.size() > partsBefore);
}

void WidgetButton::AddText(const Line& line, const std::string& text) {
    // The font size is part of the widget's name, so each size in use needs its own widget: `T60`
    // asks for `WidgetPartText60`. A label color set on the component wins over the config's.
    _views.emplace_back(_viewBuilder->CreateWidget<WidgetPartText>(
        fmt::format("WidgetPartText{}", FontSizeOf(line.TextSize)), this, line.Pivot, text,
        _overrideLabelColor ? _labelColor : line.Content.LabelColor, line.Content.FontStyle));
}

void WidgetButton::AddImage(const Line& line, const std::string& spriteName) {
    const auto part =
        _viewBuilder->CreatePartImage(this, line.Pivot, _resources->LoadResourcePreloaded<Engine::Sprite>(spriteName));
    // An image that is alone in its line takes the room that there is.
    const bool besideText = !line.Content.Label.empty() || line.Content.Price;
    // With `T60` and the default scale of 1.3, an icon beside text is 78 units wide and high.
    const float size = besideText ? static_cast<float>(FontSizeOf(line.TextSize)) * _iconScale : 0;
    part->GetRectTransform().SetSizeDelta(Engine::Vector2(size));
    _views.emplace_back(part);
}

void WidgetButton::FollowBalance() {
    const auto& price = _config.ContentConfigLower.Price;
    if (!price || !_config.PriceAutoInteractable) {
        return;
    }
    // Looked up only now: the error dialog's button is built before there is a wallet.
    auto& wallet = Core::DependencyScope::Game().Resolve<AppSystems::ICurrencyLogic>();
    _interactablePriceCheck = wallet.HaveEnough(price->CurrencyId, price->Amount);
    // One subscription is enough for a use, since the handler reads the current price from
    // `_config` each time.
    if (!std::exchange(_followsBalance, true)) {
        _subscribeAggregator->ListenGameEvent(wallet.OnCurrencyChanged, this, &WidgetButton::HandleCurrencyChanged);
    }
}

void WidgetButton::HandleCurrencyChanged(const std::string& currencyId, double balance) {
    const auto& price = _config.ContentConfigLower.Price;
    if (_config.PriceAutoInteractable && price && price->CurrencyId == currencyId) {
        // An exact balance is enough: at a price of 50, a balance of 50 passes and 49 doesn't.
        _interactablePriceCheck = balance >= price->Amount;
        ApplyMarkerState();
        ApplyInteractableState();
    }
}

void WidgetButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyMarkerState();
    ApplyInteractableState();
}

void WidgetButton::ApplyInteractableState() {
    // This style leaves early, so neither sprite, color nor the visuals of the inner button are
    // touched.
    if (_config.Style == WidgetButtonStyle::NoSpriteChange) {
        return;
    }
    if (_config.Style == WidgetButtonStyle::NoBackground) {
        _imageSprite->SetEnabled(false);
        return;
    }
    const ButtonSpriteStyle& own = _styleResources->GetSpriteStyle(_config.Style);
    // Each style names the style that stands in for it while the button is not interactable.
    const ButtonSpriteStyle& shown = Interactable() ? own : _styleResources->GetSpriteStyle(own.NotInteractableStyle);
    _imageSprite->SetSprite(shown.Sprite);
    _imageSprite->SetColor(shown.Color);
    _widgetButtonStandard->SetInteractableVisuals(Interactable());
}

void WidgetButton::SetMarker(bool marker, std::string value) {
    // Kept in `_config`, so the marker survives later refreshes until a `SetConfig` brings other
    // values.
    _config.Marker = marker;
    _config.MarkerValue = std::move(value);
    ApplyMarkerState();
}

void WidgetButton::ApplyMarkerState() {
    if (_widgetMarker) {
        _widgetMarker->GetObject().SetActive(_config.MarkerAutoInteractable ? Interactable() : _config.Marker);
        _widgetMarker->SetValue(_config.MarkerValue);
    }
}

// Reaches only the parts built so far, not the background or marker. `SetConfig` makes new parts,
// so the gray has to be asked for again after it.
void WidgetButton::SetGrayscaleForChildViews(bool active) {
    for (const auto& part : _views) {
        if (active) {
            _materials->SetGrayscaleRecursively(part->GetObject());
        } else {
            _materials->UnsetMaterialRecursively(part->GetObject());
        }
    }
}

void WidgetButton::SetActiveContentUpper(bool active) {
    // Lasts until the next `SetConfig`, where `BuildLine` decides again from the line's content.
    _pivotContentUpper->GetObject().SetActive(active);
}

void WidgetButton::ShowNotificationAlert(bool visible) {
    _widgetButtonStandard->ShowNotificationAlert(visible);
}

bool WidgetButton::IsPressCancelled() const {
    return _widgetButtonStandard->IsPressCancelled();
}

} // namespace Ui

/*
 * Fills in a button's description through setters that each return the same object, so calls can
 * be chained. Those that concern one line of the face go through `Content`, which picks the lower
 * or upper line, and the others write fields of the whole button. Nothing is drawn here; the
 * values count once a button is given the config.
 */
#include "ui/kit/buttons/button_config.h"

namespace Ui {

ButtonConfig& ButtonConfig::SetLocalization(std::string key, Placement placement, Engine::FontStyle fontStyle) {
    // `SetText` clears `LocalizeLabel`, so the flag must be set after it, or the key itself would
    // be shown.
    SetText(std::move(key), placement, fontStyle);
    Content(placement).LocalizeLabel = true;
    return *this;
}

// Replaces the text and font style only; the line's color, image and price stay.
ButtonConfig& ButtonConfig::SetText(std::string text, Placement placement, Engine::FontStyle fontStyle) {
    ButtonContentConfig& content = Content(placement);
    content.Label = std::move(text);
    content.FontStyle = fontStyle;
    content.LocalizeLabel = false;
    return *this;
}

ButtonConfig& ButtonConfig::SetLabelColor(Engine::Color color, Placement placement) {
    Content(placement).LabelColor = color;
    return *this;
}

ButtonConfig& ButtonConfig::SetImage(std::string imageName, Placement placement) {
    Content(placement).ImageName = std::move(imageName);
    return *this;
}

ButtonConfig& ButtonConfig::SetPrice(ButtonPriceInfo price, Placement placement) {
    // Passing false twice also switches off automatic states that an earlier call turned on.
    SetPrice(std::move(price), false, false, placement);
    return *this;
}

ButtonConfig& ButtonConfig::SetPrice(ButtonPriceInfo price, bool priceAutoInteractable, bool markerAutoInteractable,
                                     Placement placement) {
    Content(placement).Price = std::move(price);
    // Both flags belong to the button, not to a line, so the last call decides them for both
    // lines.
    PriceAutoInteractable = priceAutoInteractable;
    MarkerAutoInteractable = markerAutoInteractable;
    return *this;
}

ButtonConfig& ButtonConfig::SetPriceAmount(double priceAmount, Placement placement) {
    // `value()` throws if the line has no price.
    Content(placement).Price.value().Amount = priceAmount;
    return *this;
}

ButtonConfig& ButtonConfig::ResetPrice() {
    // Both lines lose their price, but the automatic flags keep their values.
    ContentConfigLower.Price.reset();
    ContentConfigUpper.Price.reset();
    return *this;
}

ButtonConfig& ButtonConfig::ClearContent(Placement placement) {
    // Color and font style go back to their defaults too, not just the text, image and price.
    Content(placement) = {};
    return *this;
}

ButtonConfig& ButtonConfig::SetSize(Engine::Vector2 size) {
    ButtonSize = size;
    return *this;
}

ButtonConfig& ButtonConfig::SetMarker(bool marker) {
    Marker = marker;
    return *this;
}

ButtonConfig& ButtonConfig::SetActiveClick(Action action) {
    ActiveClick = std::move(action);
    return *this;
}

ButtonConfig& ButtonConfig::SetInactiveClick(Action action) {
    InactiveClick = std::move(action);
    return *this;
}

ButtonConfig& ButtonConfig::SetOnPointerDown(Action action) {
    PointerDown = std::move(action);
    return *this;
}

ButtonConfig& ButtonConfig::SetOnPointerUp(Action action) {
    PointerUp = std::move(action);
    return *this;
}

ButtonConfig& ButtonConfig::SetSoundEffectName(std::string name) {
    SoundEffectName = std::move(name);
    return *this;
}

ButtonConfig& ButtonConfig::SetAdvertisement() {
    Advertisement = true;
    return *this;
}

ButtonContentConfig& ButtonConfig::Content(Placement placement) {
    return placement == Placement::Upper ? ContentConfigUpper : ContentConfigLower;
}

} // namespace Ui

#pragma once

#include "engine/base/math.h"
#include "engine/ui/label.h"

#include <functional>
#include <optional>
#include <string>

namespace Ui {

enum class WidgetButtonStyle {
    Disabled,
    NoBackground,
    /// The background stays as the template has it.
    NoSpriteChange,
    Green,
    Yellow,
    Red,
    Blue,
    BlueGradient,
    YellowGradient,
};
BOOST_DESCRIBE_ENUM(WidgetButtonStyle, Disabled, NoBackground, NoSpriteChange, Green, Yellow, Red, Blue, BlueGradient,
                    YellowGradient)

enum class ButtonContentPlacement { Lower, Upper };

struct ButtonPriceInfo {
    /// Empty shows the amount without an icon.
    std::string CurrencyId;
    double Amount = 0;
};

/// One line of a button's face: a text, then an image, then a price, each only if it is given.
struct ButtonContentConfig {
    std::string Label;
    Engine::Color LabelColor;
    bool LocalizeLabel = false;
    std::string ImageName;
    std::optional<ButtonPriceInfo> Price;
    Engine::FontStyle FontStyle = Engine::FontStyle::UpperCase;
};

/// What a `WidgetButton` shows and does. The button keeps a copy, so a later change goes through its own `Config()`:
/// `button.SetConfig(button.Config().SetPriceAmount(50));`
struct ButtonConfig {
    using Action = std::function<void()>;
    using Placement = ButtonContentPlacement;

    static ButtonConfig Create(WidgetButtonStyle style) { return {.Style = style}; }
    static ButtonConfig CreateNoBackground() { return Create(WidgetButtonStyle::NoBackground); }
    static ButtonConfig CreateNoSpriteChange() { return Create(WidgetButtonStyle::NoSpriteChange); }
    static ButtonConfig CreateGreen() { return Create(WidgetButtonStyle::Green); }
    static ButtonConfig CreateYellow() { return Create(WidgetButtonStyle::Yellow); }
    static ButtonConfig CreateRed() { return Create(WidgetButtonStyle::Red); }
    static ButtonConfig CreateBlue() { return Create(WidgetButtonStyle::Blue); }
    static ButtonConfig CreateBlueGradient() { return Create(WidgetButtonStyle::BlueGradient); }
    static ButtonConfig CreateYellowGradient() { return Create(WidgetButtonStyle::YellowGradient); }

    ButtonConfig& SetLocalization(std::string key, Placement placement = Placement::Lower,
                                  Engine::FontStyle fontStyle = Engine::FontStyle::UpperCase);
    ButtonConfig& SetText(std::string text, Placement placement = Placement::Lower,
                          Engine::FontStyle fontStyle = Engine::FontStyle::UpperCase);
    ButtonConfig& SetLabelColor(Engine::Color color, Placement placement = Placement::Lower);
    /// An empty name removes the image.
    ButtonConfig& SetImage(std::string imageName, Placement placement = Placement::Lower);
    /// A price that is only shown: neither the button nor its marker follows the balance.
    ButtonConfig& SetPrice(ButtonPriceInfo price, Placement placement = Placement::Lower);
    ButtonConfig& SetPrice(ButtonPriceInfo price, bool priceAutoInteractable, bool markerAutoInteractable,
                           Placement placement = Placement::Lower);
    /// The line must have a price already.
    ButtonConfig& SetPriceAmount(double priceAmount, Placement placement = Placement::Lower);
    ButtonConfig& ResetPrice();
    ButtonConfig& ClearContent(Placement placement = Placement::Lower);
    ButtonConfig& SetSize(Engine::Vector2 size);
    ButtonConfig& SetMarker(bool marker = true);
    ButtonConfig& SetActiveClick(Action action);
    ButtonConfig& SetInactiveClick(Action action);
    ButtonConfig& SetOnPointerDown(Action action);
    ButtonConfig& SetOnPointerUp(Action action);
    ButtonConfig& SetSoundEffectName(std::string name);
    ButtonConfig& SetAdvertisement();

    ButtonContentConfig& Content(Placement placement);

    Action ActiveClick{};
    /// Runs instead while the button is not interactable.
    Action InactiveClick{};
    Action PointerDown{};
    Action PointerUp{};
    WidgetButtonStyle Style = WidgetButtonStyle::Disabled;
    ButtonContentConfig ContentConfigLower{};
    ButtonContentConfig ContentConfigUpper{};
    /// Zero keeps the template's size.
    Engine::Vector2 ButtonSize{0};
    /// Empty is the usual click.
    std::string SoundEffectName{};
    bool Marker = false;
    std::string MarkerValue{};
    /// The button is interactable only while the player can pay the lower price.
    bool PriceAutoInteractable = false;
    /// The marker shows while the button is interactable, whatever `Marker` says.
    bool MarkerAutoInteractable = false;
    bool Advertisement = false;
};

} // namespace Ui

#pragma once

#include "engine/assets/assets.h"
#include "engine/base/event.h"
#include "ui/framework/widget_game_base.h"
#include "ui/kit/buttons/button_config.h"

namespace AppSystems {
struct GameContext;
}
namespace Core {
class ResourceManager;
}
namespace Engine {
class Image;
}

namespace Ui {

class UiMaterialManager;
class WidgetButtonMarker;
class WidgetButtonStandard;
struct WidgetButtonStyleResources;

enum class ButtonTextSize { T60, T56, T100, T72, T48, T42, T30 };
BOOST_DESCRIBE_ENUM(ButtonTextSize, T60, T56, T100, T72, T48, T42, T30)

enum class WidgetButtonMarkerType { Small, Big };
BOOST_DESCRIBE_ENUM(WidgetButtonMarkerType, Small, Big)

/// A button built from a `ButtonConfig`: two lines of text, image and price on a background chosen by style. One that
/// is not interactable still sounds and moves, but its clicks go to the inactive handler.
class WidgetButton final : public WidgetGameBase {
public:
    void BuildView(const ButtonConfig& config);

    /// Changes made here show after the next `SetConfig`.
    ButtonConfig& Config() { return _config; }
    void SetConfig(const ButtonConfig& config);

    bool Interactable() const { return _interactable && _interactablePriceCheck; }
    void SetInteractable(bool interactable);
    void ApplyInteractableState();

    void SetMarker(bool marker, std::string value = {});
    void SetGrayscaleForChildViews(bool active);
    void SetActiveContentUpper(bool active);
    void ShowNotificationAlert(bool visible);

    /// For a `PointerUp` handler: the press ended by a swipe, a drag or a loss of focus, not by letting go.
    bool IsPressCancelled() const;

private:
    /// Where one line of the face is built.
    struct Line {
        const ButtonContentConfig& Content;
        Engine::Transform& Pivot;
        ButtonTextSize TextSize;
    };

    void CustomUninit() override;

    void CreateMarker();
    void ClearParts();
    void BuildLine(const Line& line);
    void AddText(const Line& line, const std::string& text);
    void AddImage(const Line& line, const std::string& spriteName);
    void FollowBalance();
    void HandleCurrencyChanged(const std::string& currencyId, double balance);
    void ApplyMarkerState();

    Core::ResourceManager* _resources = nullptr;
    AppSystems::GameContext* _gameContext = nullptr;
    UiMaterialManager* _materials = nullptr;

    Engine::Handle<WidgetButtonStandard> _widgetButtonStandard;
    Engine::Handle<Engine::Image> _imageSprite;
    Engine::Handle<Engine::Transform> _pivotContentLower;
    Engine::Handle<Engine::Transform> _pivotContentUpper;
    Engine::Handle<Engine::Transform> _pivotMarker;
    ButtonTextSize _textSizeLower = ButtonTextSize::T60;
    ButtonTextSize _textSizeUpper = ButtonTextSize::T42;
    WidgetButtonMarkerType _markerType = WidgetButtonMarkerType::Small;
    Engine::Asset<WidgetButtonStyleResources> _styleResources;
    bool _overrideLabelColor = false;
    Engine::Color _labelColor;
    /// The size of an icon beside a text, in ems of that text.
    float _iconScale = 1.3f;

    ButtonConfig _config = ButtonConfig::CreateNoSpriteChange();
    Engine::Handle<WidgetButtonMarker> _widgetMarker;
    std::vector<Engine::Handle<WidgetGameBase>> _views;
    /// The template's size, for a pooled button whose last user gave it another.
    std::optional<Engine::Vector2> _sizeToRestore;
    bool _interactable = true;
    bool _interactablePriceCheck = true;
    bool _followsBalance = false;

    NERILO_FIELDS(WidgetButton, WidgetGameBase, _widgetButtonStandard, _imageSprite, _pivotContentLower,
                  _pivotContentUpper, _pivotMarker, _textSizeLower, _textSizeUpper, _markerType, _styleResources,
                  _overrideLabelColor, _labelColor, _iconScale)
};

} // namespace Ui

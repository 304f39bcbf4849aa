#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Ui {

/// Draws the eye to its object with a short swell and a flash of colour.
class HighlightEffect final : public Engine::Component {
public:
    void Init();
    void Highlight();
    void Uninit();

private:
    void OnFieldsRead() override;

    Engine::Handle<Engine::Image> _imageHighlight;
    Engine::Color _highlightColor{253 / 255.0f, 249 / 255.0f, 168 / 255.0f, 1};
    Engine::Color _defaultColor;

    NERILO_FIELDS(HighlightEffect, Component, _imageHighlight, _highlightColor)
};

} // namespace Ui

#pragma once

#include "core/events/game_event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

#include <span>
#include <string>
#include <vector>

namespace Core {

/// The full-screen click target that lies under the topmost view that blocks its background.
class InputBlocker final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEvent& /*event*/) override { OnClick.Invoke(); }

    GameEvent<> OnClick;

    NERILO_FIELDS(InputBlocker, Engine::Component)
};

struct DrawOrderSettings {
    std::string Layer;
    Engine::Handle<Engine::Object> Root;
};

/// Holds the interface's layers: one full-screen child for each, later ones drawn on top.
class StrataLayerCollection final : public Engine::Component {
public:
    /// Bottom first.
    void Init(std::span<const std::string_view> layers);

    const std::vector<DrawOrderSettings>& OrderSettings() const { return _orderSettings; }
    /// Null for a name that is not a layer.
    Engine::Object* GetRoot(std::string_view layer) const;
    InputBlocker& GetInputBlocker() const { return *_inputBlocker; }

private:
    Engine::Handle<InputBlocker> _inputBlocker;
    std::vector<DrawOrderSettings> _orderSettings;

    NERILO_FIELDS(StrataLayerCollection, Engine::Component, _inputBlocker)
};

} // namespace Core

#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Ui {

/// A figure, and behind an arrow what the next upgrade makes of it.
class ValuePreview final : public Engine::Component {
public:
    /// With no `next`, as at the last level, the figure stands alone.
    void Show(std::string current, std::optional<std::string> next);

private:
    Engine::Handle<Engine::Label> _labelCurrent;
    Engine::Handle<Engine::Object> _goUpgradeTriangle;
    Engine::Handle<Engine::Label> _labelNext;

    NERILO_FIELDS(ValuePreview, Engine::Component, _labelCurrent, _goUpgradeTriangle, _labelNext)
};

} // namespace Ui

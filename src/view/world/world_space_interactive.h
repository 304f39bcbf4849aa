#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <functional>

namespace Game::FeaturesView {

/// Something in the scene that can be tapped. It is a component beside a collider.
class IWorldSpaceInteractive {
public:
    virtual ~IWorldSpaceInteractive() = default;

    virtual Engine::Transform& GetTransform() const = 0;
    /// Of several under one tap, the highest is clicked.
    virtual int Priority() const = 0;
    virtual void NotifyClicked(Engine::Vector3 point) = 0;
};

/// Calls what its view has given it when it is tapped.
class WorldSpaceInteractive final : public Engine::Component, public IWorldSpaceInteractive {
public:
    /// Each replaces the action before it.
    void Init(std::function<void(Engine::Vector3)> onClick) { _onClick = std::move(onClick); }
    void Init(std::function<void()> onClick);
    void Uninit() { _onClick = nullptr; }

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    int Priority() const override { return _priority; }
    void NotifyClicked(Engine::Vector3 point) override;

private:
    int _priority = 0;
    std::function<void(Engine::Vector3)> _onClick;

    NERILO_FIELDS(WorldSpaceInteractive, Engine::Component, _priority)
};

} // namespace Game::FeaturesView

#pragma once

#include "engine/assets/fields.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace Engine {

class Object;
class Transform;

/// A piece of behaviour or data on a scene object, which owns it. What a callback throws is reported to the log.
///
/// A component that templates name lists its fields with `NERILO_FIELDS` and is registered in its .cpp file with
/// `NERILO_REGISTER_COMPONENT` (engine/scene/component_registry.h).
class Component {
public:
    Component() = default;
    virtual ~Component() = default;

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    /// Expires when the component is destroyed.
    Token GetToken() const { return _lifetime.GetToken(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }

protected:
    /// The template has filled the fields of every component; none has been created yet.
    virtual void OnFieldsRead() {}
    /// Once, when the object is first active in the hierarchy, whether the component is enabled or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the component's first frame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Handles to the object and all below it still work.
    virtual void OnDestroyed() {}

    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved among its siblings, or switched on or off.
    virtual void OnChildrenChanged() {}

    virtual void OnPaused(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuitting() {}

private:
    friend class Object;
    friend class SceneGraph;
    friend class Template;

    enum Phase : std::uint8_t { StartPhase, FixedStepPhase, FramePhase, LateFramePhase, PhaseCount };

    // A component that does not override one of these is called once and then left out, so it costs a frame nothing.
    virtual void OnFixedStep() { Skip(FixedStepPhase); }
    virtual void OnFrame() { Skip(FramePhase); }
    /// After every component's `OnFrame`, and so after the game's coroutines.
    virtual void OnLateFrame() { Skip(LateFramePhase); }

    void Skip(Phase phase) { _skippedPhases |= 1 << phase; }
    bool Skips(Phase phase) const { return (_skippedPhases & 1 << phase) != 0; }

    /// Makes the calls that bring the component in line with its flags and its object's.
    void Refresh();
    void Retire();

    Object* _object = nullptr;
    Lifetime _lifetime;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _retired = false;
    std::uint8_t _skippedPhases = 0;
    std::uint8_t _listedPhases = 0;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (_enabled))
};

} // namespace Engine

#pragma once

#include "engine/scene/object.h"

#include <functional>

namespace Engine {

/// The machinery behind the scene tree: its roots, the per-frame calls and destruction. For the engine's own use; game
/// code goes through `Object` and `Scenes`.
class SceneGraph {
public:
    static inline std::vector<std::unique_ptr<Object>> Roots;
    static inline int LiveObjects = 0;
    /// Grows whenever an object is added, removed, moved in the tree, or switched on or off.
    static inline std::uint64_t Version = 0;

    static const std::string& SceneOf(const Object& root) { return root._scene; }
    static void MoveToScene(Object& root, std::string scene) { root._scene = std::move(scene); }

    static void Enlist(Component& component);
    static void RunFrame();
    static void RunLateFrame();

    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

    static void DestroyLater(Object& object, float delaySeconds);
    static void DestroyNow(Object& object);
    static void DestroyDue();

    /// Destroys every object.
    static void Reset();

private:
    static void RunPhase(Component::Phase phase, void (Component::*callback)());
    static void Announce(const std::function<void(Component&)>& callback);
    static void MarkDying(Object& object, std::vector<Object*>& dying);
};

} // namespace Engine

#pragma once

#include "engine/base/exception.h"
#include "engine/base/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A node of the scene tree. It owns its components and its children; everyone else holds a `Handle`.
/// A plain pointer or reference to an object or a component stays good until the end of the frame.
class Object {
public:
    /// A new, active object: under `parent`, or a root of the active scene.
    template <std::derived_from<Transform> TransformType = Transform>
    static Object& Create(std::string name, Object* parent = nullptr) {
        return Create(std::move(name), parent, std::make_unique<TransformType>());
    }

    ~Object();

    Token GetToken() const { return _lifetime.GetToken(); }
    Transform& GetTransform() const { return *_transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Object* Parent() const { return _parent; }
    Object& Root();
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// Null makes it a root. It becomes the last of its new siblings; under the same parent nothing changes.
    void SetParent(Object* parent, bool keepWorldPose = true);

    /// Do not add, move or remove children while going through this; `ChildHandles` allows it.
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    std::vector<Handle<Object>> ChildHandles() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The object at a path of names, each found anywhere below the one before, the nearest first. Null if none.
    Object* Find(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <std::derived_from<Component> T, typename... Args>
    T& AddComponent(Args&&... arguments) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
        static_cast<Component&>(component).Refresh();
        return component;
    }

    /// The first component that is a `T`, which may be an interface. Null if none.
    template <typename T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Throws if there is none.
    template <typename T>
    T& GetComponent() const {
        T* component = FindComponent<T>();
        if (component == nullptr) {
            throw Exception("\"{}\" has no {}", Path(), ShortName(typeid(T)));
        }
        return *component;
    }

    /// On this object or the nearest above it.
    template <typename T>
    T* FindComponentInParents() const {
        T* component = FindComponent<T>();
        return component != nullptr || _parent == nullptr ? component : _parent->FindComponentInParents<T>();
    }

    /// On this object and all below it, in tree order.
    template <typename T>
    std::vector<T*> FindComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }

    template <typename T>
    T* FindComponentInChildren(bool includeInactive = false) const {
        const auto found = FindComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class SceneGraph;
    friend class Template;

    Object(std::string name, std::unique_ptr<Transform> transform);
    static Object& Create(std::string name, Object* parent, std::unique_ptr<Transform> transform);

    template <typename T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            if (includeInactive || child->_activeSelf) {
                child->CollectComponents(found, includeInactive);
            }
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    /// Puts a new object into the tree and wakes it.
    static Object& Place(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach();
    void AnnounceNewParent();
    static void AnnounceChildrenChanged(Object* parent);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    /// Of a root: the scene that it goes with, or empty if it survives scene loads.
    std::string _scene;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    Lifetime _lifetime;
    Object* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

/// Destroys the object and all below it near the end of this frame, or of the frame in which the delay, in scaled
/// time, has passed. Until then it works as before.
void Destroy(Object& object, float delaySeconds = 0);

/// Runs the callbacks and empties the handles now. The memory still goes at the end of the frame.
void DestroyImmediate(Object& object);

} // namespace Engine

/*
 * Moves objects about the scene tree and tells components what changed. A child list, or the root
 * list for an object without a parent, owns its objects, so a move carries the owning pointer from
 * one place to another. Then come the parent callbacks, then activity, worked out for the subtree
 * before Refresh makes its calls, and last the notice to the parents.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace Engine {
namespace {

// Goes breadth first, so a child two levels down loses to one directly below, and equals go by
// sibling order. The top object itself is not matched.
Object* FindNearest(const Object& top, std::string_view name) {
    std::vector<const Object*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->Name() == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Object::Object(std::string name, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _transform(transform.get()) {
    Attach(std::move(transform));
    ++SceneGraph::LiveObjects;
}

Object::~Object() {
    --SceneGraph::LiveObjects;
}

Object& Object::Create(std::string name, Object* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<Object> object(new Object(std::move(name), std::move(transform)));
    object->_layer = parent != nullptr ? parent->_layer : Layer::Default;
    return Place(std::move(object), parent);
}

std::string Object::Path() const {
    return _parent != nullptr ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
        AnnounceChildrenChanged(_parent);
    }
}

Object& Object::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == _parent || _dying) {
        return;
    }
    if (parent != nullptr && (parent->_dying || parent->IsWithin(*this))) {
        throw InvalidOperationException("Cannot put \"{}\" under \"{}\"", Path(), parent->Path());
    }
    // The world pose has to be read while the old parent still applies.
    const Vector3 position = _transform->Position();
    const Quaternion rotation = _transform->Rotation();
    const Vector3 scale = _transform->WorldScale();

    Object* oldParent = _parent;
    // Only a root's scene counts, so the object takes over that of its old root before the link is
    // cut, in case it becomes a root itself.
    _scene = Root()._scene;
    // Detach finds the list through _parent, so it must run before _parent changes.
    auto self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));
    AnnounceNewParent();

    if (keepWorldPose) {
        const Vector3 parentScale = parent != nullptr ? parent->_transform->WorldScale() : Vector3(1);
        // World scale 6 under a parent of scale 2 needs local scale 3. With a zero in the parent's
        // scale there is nothing to divide by, and the local scale stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0) {
            _transform->SetLocalScale(scale / parentScale);
        }
        _transform->SetRotation(rotation);
        _transform->SetPosition(position);
    }
    RefreshActivity();
    AnnounceChildrenChanged(oldParent);
    AnnounceChildrenChanged(parent);
}

std::vector<Handle<Object>> Object::ChildHandles() const {
    std::vector<Handle<Object>> handles;
    handles.reserve(_children.size());
    for (const auto& child : _children) {
        handles.emplace_back(child.get());
    }
    return handles;
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (_dying) {
        return;
    }
    auto& siblings = Siblings();
    // SetAsLastSibling passes the largest int, which becomes 3 among four siblings.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index != SiblingIndex()) {
        auto self = Detach();
        // The index counts without the object itself: moving A to 2 in A B C D leaves B C D, then
        // gives B C A D.
        siblings.insert(siblings.begin() + index, std::move(self));
        AnnounceChildrenChanged(_parent);
    }
}

Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    Object* first = FindNearest(*this, path.substr(0, slash));
    // Does not go back: for "a/b", if the nearest a has no b below it, the result is null even if
    // another a has one.
    return first == nullptr || slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return _parent != nullptr ? _parent->_children : SceneGraph::Roots;
}

Object& Object::Place(std::unique_ptr<Object> object, Object* parent) {
    if (parent != nullptr && parent->_dying) {
        throw InvalidOperationException("Cannot put \"{}\" under the destroyed \"{}\"", object->_name, parent->_name);
    }
    Object& placed = *object;
    placed._parent = parent;
    placed._scene = Scenes::ActiveScene();
    placed.Siblings().push_back(std::move(object));
    placed.AnnounceNewParent();
    // A new object's _activeInHierarchy starts false, so this is what first runs OnCreated and
    // OnEnabled.
    placed.RefreshActivity();
    AnnounceChildrenChanged(parent);
    return placed;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::AnnounceNewParent() {
    _transform->Invalidate();
    for (Component* component : FindComponentsInChildren<Component>(true)) {
        Log::Guard([component] { component->OnParentChanged(); });
    }
}

void Object::AnnounceChildrenChanged(Object* parent) {
    ++SceneGraph::Version;
    // By index, since a callback may add a component.
    for (std::size_t index = 0; parent != nullptr && !parent->_dying && index < parent->_components.size(); ++index) {
        Log::Guard([&] { parent->_components[index]->OnChildrenChanged(); });
    }
}

void Object::RefreshActivity() {
    // All flags first, so that every callback sees the tree as it will be.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    ++SceneGraph::Version;
    // A callback may destroy a component further on in the list; its memory lasts until the end of
    // the frame, and Refresh then makes no call for it.
    for (Component* component : affected) {
        component->Refresh();
    }
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_lifetime.HasEnded() && (_parent == nullptr || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) {
        // An unchanged flag means nothing below changes either, so switching on an object under an
        // inactive parent ends here with no component to refresh.
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->PropagateActivity(affected);
    }
}

void Destroy(Object& object, float delaySeconds) {
    SceneGraph::DestroyLater(object, delaySeconds);
}

void DestroyImmediate(Object& object) {
    SceneGraph::DestroyNow(object);
}

} // namespace Engine

/*
 * Turns a component's flags and its object's activity into callbacks, all through Refresh, which
 * compares the wanted state with the last announced one and so stays silent when nothing changed.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_graph.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!_created && !_retired && _object->IsActiveInHierarchy()) {
        _created = true;
        Log::Guard([this] { OnCreated(); });
    }
    const bool live = _enabled && !_retired && _object->IsActiveInHierarchy();
    if (live == _live) {
        return;
    }
    _live = live;
    if (live) {
        SceneGraph::Enlist(*this);
    }
    Log::Guard([this, live] { live ? OnEnabled() : OnDisabled(); });
}

void Component::Retire() {
    if (std::exchange(_retired, true)) {
        return;
    }
    // With _retired already set, this can only switch the component off, so OnDisabled comes
    // before OnDestroyed.
    Refresh();
    if (_created) {
        Log::Guard([this] { OnDestroyed(); });
    }
}

} // namespace Engine

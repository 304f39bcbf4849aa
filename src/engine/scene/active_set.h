#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Engine {

/// A base for components that their system must find quickly: keeps the list of those that are active and enabled.
template <typename T>
class ActiveSet : public Component {
public:
    static const std::vector<T*>& AllActive() { return _active; }

protected:
    void OnEnabled() override { _active.push_back(static_cast<T*>(this)); }
    void OnDisabled() override { std::erase(_active, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> _active;
};

} // namespace Engine

#pragma once

#include "engine/base/math.h"
#include "engine/scene/active_set.h"

#include <string>

namespace Engine {

class ModelRenderer;

/// Keeps its object at a node of the nearest model above it, such as a crate in a figure's hands. The object is moved
/// only for drawing, so no rule may depend on where it is.
class ModelAttachment : public ActiveSet<ModelAttachment> {
public:
    void FollowNode();

private:
    void OnCreated() override;

    std::string _node;
    /// From the node, in its space.
    Vector3 _offset{0};

    Handle<ModelRenderer> _renderer;
    int _nodeIndex = 0;

    NERILO_FIELDS(ModelAttachment, Component, _node, _offset)
};

/// Shows a node of the nearest model above it only while its own object is active.
class ModelNodeSwitch : public Component {
private:
    void OnFieldsRead() override;
    void OnEnabled() override { Show(true); }
    void OnDisabled() override { Show(false); }
    void Show(bool visible);

    std::string _node;

    Handle<ModelRenderer> _renderer;

    NERILO_FIELDS(ModelNodeSwitch, Component, _node)
};

} // namespace Engine

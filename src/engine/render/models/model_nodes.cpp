/*
 * Ties objects to nodes of the nearest model above them. An attachment looks up its node once and
 * moves to it on each FollowNode, while a switch hides its node when its fields are read and shows
 * it again once enabled.
 */
#include "engine/render/models/model_nodes.h"

#include "engine/render/models/model.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/component_registry.h"

namespace Engine {
namespace {

// The search starts at the parent, so a ModelRenderer on the object itself is not taken.
ModelRenderer& RendererAbove(const Object& object) {
    auto* renderer = object.Parent() != nullptr ? object.Parent()->FindComponentInParents<ModelRenderer>() : nullptr;
    if (renderer == nullptr) {
        throw ContentException("\"{}\" names a node, but has no ModelRenderer above it", object.Path());
    }
    return *renderer;
}

} // namespace

NERILO_REGISTER_COMPONENT(ModelAttachment)
NERILO_REGISTER_COMPONENT(ModelNodeSwitch)

void ModelAttachment::OnCreated() {
    ModelRenderer& renderer = RendererAbove(GetObject());
    _nodeIndex = renderer.GetModel().NodeIndex(_node);
    _renderer = &renderer;
}

void ModelAttachment::FollowNode() {
    if (!_renderer) {
        return;
    }
    static std::vector<Matrix4> matrices;
    _renderer->ComputeNodeMatrices(matrices);
    // The matrices are relative to the model, so the renderer's own transform goes in front.
    const Matrix4 node = _renderer->GetTransform().LocalToWorld() * matrices[_nodeIndex];
    GetTransform().SetPosition(node * Vector4(_offset, 1));
    // Columns 2 and 1 are the node's forward and up axes in the world.
    GetTransform().SetRotation(LookRotation(node[2], node[1]));
}

void ModelNodeSwitch::OnFieldsRead() {
    _renderer = &RendererAbove(GetObject());
    Show(false);
}

void ModelNodeSwitch::Show(bool visible) {
    if (_renderer) {
        _renderer->SetNodeVisible(_node, visible);
    }
}

} // namespace Engine

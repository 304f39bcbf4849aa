/*
 * Holds what sets one copy of a model apart and works out its node matrices. Hidden nodes affect
 * only the vertex matrices, so an attachment can still follow a node that is hidden.
 */
#include "engine/render/models/model_renderer.h"

#include "engine/render/models/model.h"
#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(ModelRenderer)

const Model& ModelRenderer::GetModel() const {
    if (!_model) {
        throw ContentException("\"{}\": ModelRenderer needs a model", GetObject().Path());
    }
    return *_model;
}

void ModelRenderer::OnFieldsRead() {
    // Fetched even if no nodes are hidden, so a missing model throws here and the methods below
    // can use _model directly.
    const Model& model = GetModel();
    for (const std::string& node : _hiddenNodes) {
        _hiddenIndexes.push_back(model.NodeIndex(node));
    }
}

void ModelRenderer::SetNodeVisible(std::string_view node, bool visible) {
    const int index = GetModel().NodeIndex(node);
    // Removes every entry, so hides do not add up: after two hides, one show is enough.
    std::erase(_hiddenIndexes, index);
    if (!visible) {
        _hiddenIndexes.push_back(index);
    }
}

void ModelRenderer::ComputeNodeMatrices(std::vector<Matrix4>& matrices) const {
    static Pose pose;
    if (_poseSource) {
        _poseSource->ComputePose(pose);
    } else {
        _model->GetRestPose(pose);
    }
    _model->ComputeMatrices(pose, matrices);
}

bool ModelRenderer::ComputeVertexMatrices(std::vector<Matrix4>& matrices) const {
    const auto& nodes = _model->Nodes();
    if (!_model->Clips().empty()) {
        ComputeNodeMatrices(matrices);
    } else if (!_hiddenIndexes.empty()) {
        // Without clips the vertices are already in place, so the nodes that stay visible need the
        // identity.
        matrices.assign(nodes.size(), Matrix4(1));
    } else {
        return false;
    }
    const Matrix4 collapsed(0);
    for (const int hidden : _hiddenIndexes) {
        matrices[hidden] = collapsed;
    }
    // Parents come first, so one pass carries the collapse down a chain of any depth.
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        if (nodes[node].Parent != ModelNode::None && matrices[nodes[node].Parent] == collapsed) {
            matrices[node] = collapsed;
        }
    }
    return true;
}

} // namespace Engine

#pragma once

#include "engine/assets/assets.h"
#include "engine/render/models/animation_clip.h"
#include "engine/scene/active_set.h"

namespace Engine {

class Model;

/// Whatever moves a model's nodes. It is asked only when the model is about to be drawn.
class PoseSource {
public:
    virtual ~PoseSource() = default;
    virtual void ComputePose(Pose& pose) const = 0;
};

/// Draws a model at its object. All visible copies of a model share one draw call for each of its materials.
class ModelRenderer : public ActiveSet<ModelRenderer> {
public:
    ModelRenderer() = default;
    explicit ModelRenderer(Asset<Model> model) : _model(std::move(model)) {}

    /// Throws if the template gave it none.
    const Model& GetModel() const;

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Shifts "_MainTex" for this copy alone.
    Vector2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }

    /// A hidden node takes those below it along.
    void SetNodeVisible(std::string_view node, bool visible);
    void SetPoseSource(Handle<PoseSource> source) { _poseSource = std::move(source); }

    /// Each node's matrix within the model at this moment.
    void ComputeNodeMatrices(std::vector<Matrix4>& matrices) const;
    /// The matrices that take each node's vertices to their place, collapsing those of hidden nodes. False, with
    /// nothing computed, when the vertices are right as they are.
    bool ComputeVertexMatrices(std::vector<Matrix4>& matrices) const;

private:
    void OnFieldsRead() override;

    Asset<Model> _model;
    Color _tint;
    Vector2 _textureOffset{0};
    std::vector<std::string> _hiddenNodes;

    std::vector<int> _hiddenIndexes;
    Handle<PoseSource> _poseSource;

    NERILO_FIELDS(ModelRenderer, Component, _model, _tint, _textureOffset, _hiddenNodes)
};

} // namespace Engine

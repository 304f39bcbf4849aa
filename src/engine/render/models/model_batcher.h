#pragma once

#include "engine/render/gpu/gl.h"
#include "engine/render/render_pass.h"

namespace Engine {

class Frustum;
struct ModelPart;
struct ViewUniforms;

/// Gathers the models that a camera sees and draws them with as few calls as their meshes and materials allow.
class ModelBatcher {
public:
    void Gather(const Frustum& frustum, LayerMask layers);
    void Draw(const DrawFilter& filter, const ViewUniforms& view);
    void DrawInstanced(const Model& model, const Material& material, std::span<const Matrix4> matrices,
                       const ViewUniforms& view);

private:
    /// As shaders/ModelVertex.glsl reads it.
    struct Instance {
        glm::mat3x4 Rows;
        Vector4 Tint{1};
        Vector2 TextureOffset{0};
        float FirstPose = 0;
    };

    struct VisibleModel {
        const Model* Source;
        Layer OnLayer;
        bool Posed;
        bool Mirrored;
        Instance Data;
    };

    struct Item {
        const ModelPart* Part;
        std::size_t PartIndex;
        const VisibleModel* Owner;

        /// Equal for the items of one call. It holds no address, so that overlapping decals fall the same way each run.
        auto SortKey() const;
    };

    float AddPoses(const std::vector<Matrix4>& matrices);
    void UploadPoses();
    void DrawPart(const Model& model, std::size_t partIndex, const Material& material, bool posed, bool mirrored,
                  const ViewUniforms& view);

    std::vector<VisibleModel> _visible;
    std::vector<glm::mat3x4> _poses;
    GlObject _poseTexture{GlObject::Kind::Texture};

    // Kept between frames for their memory only.
    std::vector<Matrix4> _matrices;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
};

} // namespace Engine

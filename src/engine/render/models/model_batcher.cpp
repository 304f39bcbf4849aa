/*
 * Turns the active model renderers into instanced draw calls. Gather culls them and collects their
 * instance data, with the matrices of all posed models going into one shared texture. Draw can
 * then run several times on that result with different filters, sorting the admitted parts so that
 * equal keys form one call. DrawInstanced bypasses Gather and takes its matrices from the caller.
 */
#include "engine/render/models/model_batcher.h"

#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/view_uniforms.h"
#include "engine/scene/object.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr std::size_t PosesPerRow = 256;

// Transposing turns rows into columns, and the conversion drops the fourth: the bottom row, which
// is 0, 0, 0, 1 in an affine matrix.
glm::mat3x4 RowsOf(const Matrix4& matrix) {
    return glm::transpose(matrix);
}

} // namespace

// The queue comes first, so it decides the drawing order before any grouping. Tint and texture
// offset are left out because they travel with each instance and need not split a call.
auto ModelBatcher::Item::SortKey() const {
    return std::tuple(Part->Surface->Queue(), std::string_view(Owner->Source->Name()), PartIndex, Owner->Posed,
                      Owner->Mirrored);
}

void ModelBatcher::Gather(const Frustum& frustum, LayerMask layers) {
    _visible.clear();
    _poses.clear();
    for (const ModelRenderer* renderer : ModelRenderer::AllActive()) {
        const Layer layer = renderer->GetObject().GetLayer();
        const Matrix4& matrix = renderer->GetTransform().LocalToWorld();
        if (!layers.Contains(layer) || !frustum.Touches(renderer->GetModel().GetBounds(), matrix)) {
            continue;
        }
        const bool posed = renderer->ComputeVertexMatrices(_matrices);
        // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) mirrors,
        // (-1, -1, 1) does not.
        _visible.push_back({.Source = &renderer->GetModel(),
                            .OnLayer = layer,
                            .Posed = posed,
                            .Mirrored = glm::determinant(glm::mat3(matrix)) < 0,
                            .Data = {RowsOf(matrix), renderer->Tint().ToVector(), renderer->TextureOffset(),
                                     posed ? AddPoses(_matrices) : 0}});
    }
    UploadPoses();
}

// Returns where the model's matrices begin, counted in matrices and not texels. It is a float
// because it shares a vertex attribute with the texture offset.
float ModelBatcher::AddPoses(const std::vector<Matrix4>& matrices) {
    const auto first = static_cast<float>(_poses.size());
    std::ranges::transform(matrices, std::back_inserter(_poses), RowsOf);
    return first;
}

void ModelBatcher::UploadPoses() {
    if (_poses.empty()) {
        return;
    }
    // Rounds up to whole rows, since glTexImage2D reads the full rectangle: 300 poses take 2 rows,
    // so the vector grows to 512. Each matrix fills three texels, which puts matrix 300 in row 1
    // from texel 132.
    const std::size_t rows = (_poses.size() + PosesPerRow - 1) / PosesPerRow;
    _poses.resize(rows * PosesPerRow);
    glActiveTexture(GL_TEXTURE0 + TextureUnit::Poses);
    glBindTexture(GL_TEXTURE_2D, _poseTexture.Name());
    // Blending neighbouring texels would mix the rows of different matrices.
    ApplyTextureOptions({.Smooth = false});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, PosesPerRow * 3, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT,
                 _poses.data());
}

void ModelBatcher::Draw(const DrawFilter& filter, const ViewUniforms& view) {
    _items.clear();
    for (const VisibleModel& visible : _visible) {
        const auto& parts = visible.Source->Parts();
        for (std::size_t index = 0; index < parts.size(); ++index) {
            if (filter.Admits(visible.OnLayer, *parts[index].Surface)) {
                // Items point into _visible, which must not change until the calls are made.
                _items.push_back({&parts[index], index, &visible});
            }
        }
    }
    std::ranges::stable_sort(_items, {}, [](const Item& item) { return item.SortKey(); });
    for (auto next = _items.begin(); next != _items.end();) {
        const Item& first = *next;
        _instances.clear();
        // Takes in the whole run of equal keys: three visible crates with two parts each become
        // two calls of three instances.
        for (; next != _items.end() && next->SortKey() == first.SortKey(); ++next) {
            _instances.push_back(next->Owner->Data);
        }
        DrawPart(*first.Owner->Source, first.PartIndex, *first.Part->Surface, first.Owner->Posed, first.Owner->Mirrored,
                 view);
    }
}

// Draws only the first part, without poses, so the model's vertices must already be in place, as
// they are without clips. The matrices must not mirror.
void ModelBatcher::DrawInstanced(const Model& model, const Material& material, std::span<const Matrix4> matrices,
                                 const ViewUniforms& view) {
    _instances.clear();
    for (const Matrix4& matrix : matrices) {
        _instances.push_back({.Rows = RowsOf(matrix)});
    }
    if (!model.Parts().empty() && !_instances.empty()) {
        DrawPart(model, 0, material, false, false, view);
    }
}

void ModelBatcher::DrawPart(const Model& model, std::size_t partIndex, const Material& material, bool posed,
                            bool mirrored, const ViewUniforms& view) {
    static constexpr std::array<VertexAttribute, 5> InstanceLayout{{
        {4, 4, offsetof(Instance, Rows)},
        {5, 4, offsetof(Instance, Rows) + sizeof(Vector4)},
        {6, 4, offsetof(Instance, Rows) + 2 * sizeof(Vector4)},
        {7, 4, offsetof(Instance, Tint)},
        {8, 3, offsetof(Instance, TextureOffset)},
    }};

    const Shader& shader = material.Use(posed, mirrored);
    view.ApplyTo(shader);
    if (posed) {
        glActiveTexture(GL_TEXTURE0 + TextureUnit::Poses);
        glBindTexture(GL_TEXTURE_2D, _poseTexture.Name());
        shader.Set("u_poses", TextureUnit::Poses);
    }
    // Upload empties the part's index vector, hence the count below comes from IndexCount.
    const ModelPart& part = model.Upload(partIndex);
    part.Buffer.SetInstances(_instances, InstanceLayout);
    part.Buffer.Draw(0, part.IndexCount, _instances.size());
}

} // namespace Engine

/*
 * Tests a model against a filter, which admits it only if layer, queue range and pass name all
 * match; an empty list of tags admits nothing.
 */
#include "engine/render/render_pass.h"

#include "engine/render/material.h"

namespace Engine {

bool DrawFilter::Admits(Layer layer, const Material& material) const {
    const auto range =
        material.Queue() <= Material::LastOpaqueQueue ? RenderQueueRange::Opaque : RenderQueueRange::Transparent;
    return Layers.Contains(layer) && (Queues == RenderQueueRange::All || Queues == range) &&
           std::ranges::find(ShaderTags, material.Pass()) != ShaderTags.end();
}

} // namespace Engine

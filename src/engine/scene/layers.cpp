/*
 * Builds a mask from a content list of layer names; a repeated name changes nothing, an empty list
 * gives an empty mask.
 */
#include "engine/scene/layers.h"

#include "engine/assets/field_reader.h"

namespace Engine {

LayerMask LayerMask::FromData(const DataNode& node, const FieldReader& reader) {
    LayerMask mask;
    for (const Layer layer : reader.As<std::vector<Layer>>(node)) {
        mask._bits |= Bit(layer);
    }
    return mask;
}

} // namespace Engine

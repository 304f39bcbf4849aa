#pragma once

#include "engine/assets/data_node.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <initializer_list>

namespace Engine {

class FieldReader;

/// What cameras, render passes and ray casts tell objects apart by.
BOOST_DEFINE_ENUM_CLASS(Layer, Default, UI, Water, Terrain, Shadow, LootBox)

/// A set of layers. In content it is a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            _bits |= Bit(layer);
        }
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    static LayerMask FromData(const DataNode& node, const FieldReader& reader);

    constexpr bool Contains(Layer layer) const { return (_bits & Bit(layer)) != 0; }
    constexpr LayerMask operator~() const { return LayerMask(~_bits); }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(_bits & other._bits); }
    bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t _bits = 0;
};

} // namespace Engine

#pragma once

#include "engine/assets/data_node.h"
#include "engine/scene/layers.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ComponentType;

/// A component of a template, with the value that each field ends up with after styles and overrides.
struct TemplateComponent {
    const ComponentType* Type;
    DataNode Origin;
    /// One for each of the type's fields; empty where nothing is given. Every use of a template shares its values.
    std::vector<std::shared_ptr<const DataNode>> Values;
};

/// An object of a template, with the templates that it uses laid under it.
struct TemplateNode {
    static TemplateNode Parse(const DataNode& data);

    std::string Name;
    std::string Tag;
    std::optional<Layer> OwnLayer;
    bool Active = true;
    std::optional<TemplateComponent> Placement;
    std::vector<TemplateComponent> Components;
    std::vector<TemplateNode> Children;
};

} // namespace Engine

#pragma once

#include "engine/assets/field_reader.h"
#include "engine/scene/object.h"

#include <vector>

namespace Engine {

/// A component's field that a template gives as the path of one object: the `T` of each of its children, in order.
template <typename T>
struct ChildList : std::vector<Handle<T>> {
    static ChildList FromData(const DataNode& node, const FieldReader& reader) {
        ChildList list;
        for (const auto& child : reader.As<Handle<Object>>(node)->Children()) {
            T* component = child->FindComponent<T>();
            if (component == nullptr) {
                node.Fail(fmt::format("\"{}\" has no {}", child->Name(), ShortName(typeid(T))));
            }
            list.emplace_back(component);
        }
        return list;
    }
};

} // namespace Engine

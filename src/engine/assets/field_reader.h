#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

#include <boost/mp11.hpp>

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Object;

/// The key under which a content file gives a field: the member's name without its leading underscore.
constexpr std::string_view FieldKey(std::string_view memberName) {
    return memberName.starts_with('_') ? memberName.substr(1) : memberName;
}

/// Calls `visit(key, pointerToMember)` for each described field of `T` and of its bases.
template <typename T, typename Visit>
void ForEachField(Visit&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto member) { visit(FieldKey(member.name), member.pointer); });
}

/// Reads values of content files into C++ types: numbers, texts, vectors, colours, enumerations described with
/// `BOOST_DESCRIBE_ENUM`, lists, optionals, maps, assets by name, references by path, described structs, and any type
/// with a `static T FromData(const DataNode&, const FieldReader&)`.
class FieldReader {
public:
    /// `holder` is the object whose component is being read, from which references are looked up.
    explicit FieldReader(Object* holder = nullptr) : _holder(holder) {}

    template <typename T>
    T As(const DataNode& node) const {
        T value{};
        Read(node, value);
        return value;
    }

    void Read(const DataNode& node, bool& value) const;
    void Read(const DataNode& node, std::string& value) const;
    /// A list of numbers, or one number for all of them.
    void Read(const DataNode& node, Vector2& value) const;
    void Read(const DataNode& node, Vector3& value) const;
    void Read(const DataNode& node, Vector4& value) const;
    /// Euler angles.
    void Read(const DataNode& node, Quaternion& value) const;
    /// [x, y, width, height].
    void Read(const DataNode& node, Rect& value) const;
    /// As `Theme::ParseColor` takes it.
    void Read(const DataNode& node, Color& value) const;

    template <typename T>
    void Read(const DataNode& node, std::vector<T>& values) const {
        values.clear();
        for (const DataNode& element : node.Elements()) {
            values.push_back(As<T>(element));
        }
    }

    template <typename Key, typename T>
    void Read(const DataNode& node, OrderedMap<Key, T>& values) const {
        values.clear();
        for (const auto& [key, member] : node.Members()) {
            if constexpr (std::is_enum_v<Key>) {
                Read(member, values[EnumByName<Key>(member, key)]);
            } else {
                Read(member, values[key]);
            }
        }
    }

    template <typename T>
    void Read(const DataNode& node, std::optional<T>& value) const {
        value = node.IsNull() ? std::nullopt : std::optional(As<T>(node));
    }

    template <typename T>
    void Read(const DataNode& node, Asset<T>& asset) const {
        const std::string* name = node.IsNull() ? nullptr : &node.AsString();
        try {
            asset = name != nullptr ? Assets::Load<T>(*name) : nullptr;
        } catch (const Exception& error) {
            node.Fail(error.what());
        }
    }

    template <typename T>
    void Read(const DataNode& node, Handle<T>& handle) const {
        handle = node.IsNull() ? Handle<T>() : Resolve<T>(node, node.AsString());
    }

    template <typename T>
    void Read(const DataNode& node, OptionalHandle<T>& handle) const {
        Read(node, static_cast<Handle<T>&>(handle));
    }

    template <typename T>
    void Read(const DataNode& node, T& value) const {
        if constexpr (requires { T::FromData(node, *this); }) {
            value = T::FromData(node, *this);
        } else if constexpr (std::is_enum_v<T>) {
            value = EnumByName<T>(node, node.AsString());
        } else if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(node.AsInteger())) {
                node.Fail("out of range");
            }
            value = static_cast<T>(node.AsInteger());
        } else if constexpr (std::is_same_v<T, float>) {
            value = node.AsFloat();
        } else if constexpr (std::is_same_v<T, double>) {
            value = node.AsDouble();
        } else {
            ReadFields(node, value);
        }
    }

    /// Fills the described fields that `node` gives, and refuses any other key.
    template <typename T>
    void ReadFields(const DataNode& node, T& record) const {
        std::vector<std::string_view> keys;
        ForEachField<T>([&](std::string_view key, auto member) {
            keys.push_back(key);
            if (const auto field = node.Find(key)) {
                Read(*field, record.*member);
            }
        });
        RefuseUnknownKeys(node, keys);
    }

    /// The object at `path`, or its component of type `T`. `node` is blamed when there is none.
    /// Defined in engine/scene/component_registry.h.
    template <typename T>
    Handle<T> Resolve(const DataNode& node, std::string_view path) const;

    static void RefuseUnknownKeys(const DataNode& node, std::span<const std::string_view> known);

private:
    template <typename T>
    static T EnumByName(const DataNode& node, const std::string& name) {
        T value{};
        if (!boost::describe::enum_from_string(name.c_str(), value)) {
            node.Fail(fmt::format("\"{}\" is not one of its values", name));
        }
        return value;
    }

    Object* _holder;
};

} // namespace Engine

#pragma once

#include "engine/assets/field_reader.h"
#include "engine/scene/object.h"

/// In a component's .cpp file, inside its namespace: lets templates name it. The types of its fields must be complete.
#define NERILO_REGISTER_COMPONENT(Class)                                                                               \
    [[maybe_unused]] static const bool Class##IsRegistered = ::Engine::ComponentRegistry::Register<Class>(#Class);

namespace Engine {

/// One described field of a component, as the template loader and the inspector see it.
struct ComponentField {
    std::string_view Key;
    const std::type_info* Type = nullptr;
    std::function<void*(Component&)> Locate;
    void (*Read)(const FieldReader& reader, const DataNode& node, void* field) = nullptr;
    /// Set for a `Handle`, which a template must fill: by the key, or by naming an object after the field.
    void (*Resolve)(const FieldReader& reader, const DataNode& blamed, std::string_view path, void* field) = nullptr;
};

struct ComponentType {
    std::string_view Name;
    const std::type_info* Type = nullptr;
    std::unique_ptr<Component> (*Create)() = nullptr;
    bool IsTransform = false;
    std::vector<ComponentField> Fields;
};

/// The closed list of components that content may name.
class ComponentRegistry {
public:
    template <std::derived_from<Component> T>
    static bool Register(std::string_view name) {
        ComponentType type{.Name = name,
                           .Type = &typeid(T),
                           .Create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                           .IsTransform = std::derived_from<T, Transform>};
        AddFields<T>(type.Fields);
        Add(std::move(type));
        return true;
    }

    /// Null if there is none.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);

    /// The object that a reference means, seen from `holder`: "." is the holder and ".." its parent; any other path is
    /// looked for below the holder, then below each object above it in turn.
    static Object& ResolvePath(Object* holder, const DataNode& blamed, std::string_view path);

private:
    template <typename T>
    static void AddFields(std::vector<ComponentField>& fields) {
        ForEachField<T>([&](std::string_view key, auto member) { fields.push_back(Describe(key, member)); });
    }

    template <typename Owner, typename Field>
    static ComponentField Describe(std::string_view key, Field Owner::* member) {
        ComponentField field{
            .Key = key,
            .Type = &typeid(Field),
            .Locate = [member](Component& component) -> void* { return &(static_cast<Owner&>(component).*member); },
            .Read = [](const FieldReader& reader, const DataNode& node,
                       void* value) { reader.Read(node, *static_cast<Field*>(value)); }};
        if constexpr (boost::mp11::mp_similar<Field, Handle<Object>>::value) {
            field.Resolve = [](const FieldReader& reader, const DataNode& blamed, std::string_view path, void* value) {
                *static_cast<Field*>(value) = reader.Resolve<boost::mp11::mp_first<Field>>(blamed, path);
            };
        }
        return field;
    }

    static void Add(ComponentType type);
};

template <typename T>
Handle<T> FieldReader::Resolve(const DataNode& node, std::string_view path) const {
    Object& object = ComponentRegistry::ResolvePath(_holder, node, path);
    if constexpr (std::is_same_v<T, Object>) {
        return &object;
    } else {
        for (const auto& component : object.Components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return {match, component->GetToken()};
            }
        }
        node.Fail(fmt::format("\"{}\" has no {}", path, ShortName(typeid(T))));
    }
}

} // namespace Engine

/*
 * Splits stored type names into type and assembly, builds them from C++ types, and vets them in
 * both directions. The known-types binder throws for foreign assemblies and namespaces, while the
 * editor binder rewrites the assembly on reading and refuses only on writing. Both start writing
 * from `StoredTypeName::Of`, so its choice of assembly decides what they see.
 */
#include "core/serialization/type_binder.h"

#include "engine/base/exception.h"
#include "engine/base/type_name.h"

namespace Core {

namespace {

constexpr char DefinitionsAssembly[] = "Definitions";
constexpr char GameAssembly[] = "Game";
// The closing dot belongs to the prefix, so a namespace such as "Gameplay." does not pass as
// "Game.".
constexpr char DefinitionsNamespace[] = "Definitions.";
constexpr char GameNamespace[] = "Game.";

void CheckNamespace(const std::string& typeName) {
    if (!typeName.starts_with(DefinitionsNamespace) && !typeName.starts_with(GameNamespace)) {
        throw Engine::InvalidOperationException("Not allowed BindToType type: " + typeName);
    }
}

} // namespace

StoredTypeName StoredTypeName::Parse(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Without a comma both searches yield npos, so the whole text becomes the type name and the
    // assembly is empty; "Game.A, Game" gives "Game.A" and "Game".
    const std::size_t assembly = text.find_first_not_of(", ", comma);
    return {std::string(text.substr(0, comma)), std::string(text.substr(std::min(assembly, text.size())))};
}

StoredTypeName StoredTypeName::Of(const std::type_info& type) {
    const std::string& name = Engine::QualifiedName(type);
    return {name, name.starts_with(DefinitionsNamespace) ? DefinitionsAssembly : GameAssembly};
}

StoredTypeName KnownTypesBinder::BindToType(StoredTypeName stored) const {
    if (stored.AssemblyName != DefinitionsAssembly && stored.AssemblyName != GameAssembly) {
        throw Engine::InvalidOperationException("Not allowed BindToType from different assembly: " +
                                                stored.AssemblyName);
    }
    CheckNamespace(stored.TypeName);
    return stored;
}

StoredTypeName KnownTypesBinder::BindToName(const std::type_info& type) const {
    StoredTypeName name = StoredTypeName::Of(type);
    // `Of` labels every type outside "Definitions." as "Game", so the assembly proves nothing here
    // and the namespace has to be tested.
    CheckNamespace(name.TypeName);
    return name;
}

StoredTypeName ScenicEditorKnownTypesBinder::BindToType(StoredTypeName stored) const {
    return {std::move(stored.TypeName), DefinitionsAssembly};
}

StoredTypeName ScenicEditorKnownTypesBinder::BindToName(const std::type_info& type) const {
    StoredTypeName name = StoredTypeName::Of(type);
    if (name.AssemblyName != DefinitionsAssembly) {
        throw Engine::Exception("Trying to serialize type {} from not allowed assembly", name.TypeName);
    }
    return name;
}

} // namespace Core

#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Core {

/// The two halves of a "$type" value: "Definitions.Rewards.LootBoxRewardDef, Definitions".
struct StoredTypeName {
    static StoredTypeName Parse(std::string_view text);
    /// The assembly is "Definitions" for the tables' records and "Game" for all others.
    static StoredTypeName Of(const std::type_info& type);

    std::string ToString() const { return TypeName + ", " + AssemblyName; }
    bool operator==(const StoredTypeName&) const = default;

    std::string TypeName;
    std::string AssemblyName;
};

/// Vets the type names that a serializer reads and writes; this one lets all pass. Whatever a binder allows, a name
/// only ever creates one of the kinds listed for the member's base.
class TypeBinder {
public:
    virtual ~TypeBinder() = default;

    /// The name to look up among the kinds. Throws for one that is refused.
    virtual StoredTypeName BindToType(StoredTypeName stored) const { return stored; }
    virtual StoredTypeName BindToName(const std::type_info& type) const { return StoredTypeName::Of(type); }
};

/// Admits only the namespaces and assemblies of the tables and the profile.
class KnownTypesBinder final : public TypeBinder {
public:
    StoredTypeName BindToType(StoredTypeName stored) const override;
    StoredTypeName BindToName(const std::type_info& type) const override;
};

/// For table editors: writes only the tables' records, and reads any name as one of theirs.
class ScenicEditorKnownTypesBinder final : public TypeBinder {
public:
    StoredTypeName BindToType(StoredTypeName stored) const override;
    StoredTypeName BindToName(const std::type_info& type) const override;
};

} // namespace Core

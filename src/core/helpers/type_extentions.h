#pragma once

#include "core/serialization/record.h"

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

/// The names of types, for people to read.
namespace Core::TypeExtentions {

/// Without namespaces, in the template arguments too: "pair<Circle, string>".
std::string ReadableName(const std::type_info& type);
/// The short word for a built-in type that the compiler spells out at length; any other name stays as it is.
std::string ValueTypeNameToKeyword(std::string valueTypeName);
/// As a "$type" names it.
std::string TypeAndAssemblyName(const std::type_info& type);

/// The kinds of a family of records, which are the only classes that can be listed at run time.
template <typename Base>
std::vector<const std::type_info*> GetClassesImplementedAnInterface() {
    return []<class... Each>(Kinds<Each...>) {
        return std::vector<const std::type_info*>{&typeid(Each)...};
    }(decltype(KindsOf(std::declval<const Base*>()))());
}

} // namespace Core::TypeExtentions

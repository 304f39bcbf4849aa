#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name with its namespaces, joined by dots: "AppSystems.Loader.LogicLoader".
const std::string& QualifiedName(const std::type_info& type);

/// A type's name without its namespaces: "LogicLoader".
std::string ShortName(const std::type_info& type);

} // namespace Engine

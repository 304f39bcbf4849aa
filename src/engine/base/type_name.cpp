/*
 * Demangles a type's name on first use and keeps it in a map for later calls.
 */
#include "engine/base/type_name.h"

#include <boost/core/demangle.hpp>

#include <typeindex>
#include <unordered_map>

namespace Engine {

const std::string& QualifiedName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    auto [entry, isNew] = names.try_emplace(type);
    std::string& name = entry->second;
    if (isNew) {
        name = boost::core::demangle(type.name());
        for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
            name.replace(at, 2, ".");
        }
    }
    return name;
}

std::string ShortName(const std::type_info& type) {
    // The last dot is sought only before the first angle bracket, so "A.B<C.D>" gives "B<C.D>"; a
    // name without dots stays whole.
    const std::string& name = QualifiedName(type);
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace Engine

/*
 * Turns run-time type information into names, either short ones for people or the stored form of
 * `StoredTypeName`. The short form first swaps in keywords and then drops the namespaces in one
 * pass over the letters.
 */
#include "core/helpers/type_extentions.h"

#include "core/serialization/type_binder.h"
#include "engine/base/type_name.h"

namespace Core::TypeExtentions {

std::string ReadableName(const std::type_info& type) {
    std::string name;
    // The keyword swap has to come first, since it searches for the full qualified name, which the
    // cutting below would destroy.
    for (const char letter : ValueTypeNameToKeyword(Engine::QualifiedName(type))) {
        if (letter == '.') {
            // A dot shows that the word just copied was a namespace, so it goes, back to the last
            // "<" or ",". With neither, `npos + 1` is 0 and the whole name so far goes:
            // "a.b.Circle" ends as "Circle".
            name.erase(name.find_last_of("<,") + 1);
            name += name.ends_with(',') ? " " : "";
        } else if (letter == '>' && name.ends_with(' ')) {
            // Closes up nested arguments: "> >" becomes ">>".
            name.back() = letter;
        } else {
            name += letter;
        }
    }
    return name;
}

std::string ValueTypeNameToKeyword(std::string valueTypeName) {
    // The scalars go by their keywords already.
    const std::string& text = Engine::QualifiedName(typeid(std::string));
    for (auto at = valueTypeName.find(text); at != std::string::npos; at = valueTypeName.find(text, at)) {
        valueTypeName.replace(at, text.size(), "string");
    }
    return valueTypeName;
}

std::string TypeAndAssemblyName(const std::type_info& type) {
    return StoredTypeName::Of(type).ToString();
}

} // namespace Core::TypeExtentions

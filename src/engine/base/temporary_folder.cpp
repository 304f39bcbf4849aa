/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "engine/base/temporary_folder.h"

#include "engine/base/exception.h"

#include <cstdlib>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "nerilo-XXXXXX";
    // Fills in the X's within `name` itself.
    if (mkdtemp(name.data()) == nullptr) {
        throw Exception("Cannot make {}", name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    remove_all(_path, ignored);
}

} // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Model;

/// Reads a binary glTF file into our left-handed world. Throws a `ContentException` that names the file.
std::shared_ptr<Model> ReadGltf(const std::string& name, std::string_view bytes);

} // namespace Engine

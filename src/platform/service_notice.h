#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Platform {

/// A strip along the bottom of the screen on which a stand-in says what it is. It stays until it is destroyed. The
/// text is translated like those of a `ServiceSheet`.
Engine::Object& ShowServiceNotice(const std::string& english);

} // namespace Platform

/*
 * Swaps an environment variable for a scope and puts back the earlier value, or unsets it if there
 * was none.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Testing {

/// Sets an environment variable, such as "TZ" or "LANGUAGE", while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* previous = std::getenv(name)) {
            // Copied, because setenv may invalidate the pointer from getenv.
            _previous = previous;
        }
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_previous ? _previous->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        value != nullptr ? setenv(_name, value, 1) : unsetenv(_name);
        // Makes the C library read TZ again.
        tzset();
    }

    // Not copied, so the string must outlive this object.
    const char* _name;
    std::optional<std::string> _previous;
};

} // namespace Testing

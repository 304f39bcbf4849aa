#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Brevanto {

/// Random, in the lower-case 8-4-4-4-12 form.
std::string NewGuid();

/// What authenticates the application in every request. It must never be logged.
class Token {
public:
    explicit Token(const std::string& secret, bool addDate = false);

    const std::string& ToString() const { return _token; }

private:
    std::string _token;
};

struct ConfigHashConverter {
    /// In lower case; this is the cache tag.
    static std::string ConvertToMD5(std::string_view text);
    /// In upper case and blind to white space; none for an empty text.
    static std::optional<std::string> ConvertConfigToMD5(std::string_view config);
};

struct ConfigMD5Converter {
    static std::optional<std::string> ConvertToMD5(std::string_view config) {
        return ConfigHashConverter::ConvertConfigToMD5(config);
    }
};

} // namespace Brevanto

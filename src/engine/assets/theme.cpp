#include "engine/assets/theme.h"

#include <charconv>

namespace Engine {
namespace {

template <typename Number, typename... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseHex(std::string_view digits) {
    const auto parsed = ParseWhole<std::uint32_t>(digits, 16);
    if (!parsed || (digits.size() != 6 && digits.size() != 8)) {
        return std::nullopt;
    }
    const std::uint32_t bits = digits.size() == 6 ? *parsed << 8 | 0xFF : *parsed;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

Asset<Theme> Theme::Current() {
    return Assets::Load<Theme>("Theme");
}

std::shared_ptr<Theme> Theme::Load(const std::string& name) {
    const DataNode data = Assets::ReadData("settings", name);
    auto theme = std::make_shared<Theme>();
    for (const auto& [colorName, value] : data["colors"].Members()) {
        const auto color = theme->ParseColor(value.AsString());
        if (!color) {
            value.Fail("not a colour");
        }
        theme->_colors.emplace(colorName, *color);
    }
    for (auto& style : data["styles"].Members()) {
        theme->_styles.insert(std::move(style));
    }
    return theme;
}

std::optional<Color> Theme::ParseColor(std::string_view text) const {
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto color = ParseColor(text.substr(0, slash));
        const auto alpha = ParseWhole<float>(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    const auto named = _colors.find(text);
    return named != _colors.end() ? std::optional(named->second) : std::nullopt;
}

const DataNode* Theme::FindStyle(std::string_view name) const {
    const auto style = _styles.find(name);
    return style != _styles.end() ? &style->second : nullptr;
}

} // namespace Engine

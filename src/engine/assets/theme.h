#pragma once

#include "engine/assets/assets.h"
#include "engine/base/math.h"

#include <map>

namespace Engine {

/// The named colours and styles that all content shares: settings/Theme.json.
class Theme {
public:
    static Asset<Theme> Current();
    static std::shared_ptr<Theme> Load(const std::string& name);

    /// "#RRGGBB", "#RRGGBBAA" or a colour's name, optionally followed by an alpha: "ink/0.5".
    std::optional<Color> ParseColor(std::string_view text) const;

    /// The fields that a component takes from the style; null when there is none of that name.
    const DataNode* FindStyle(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, DataNode, std::less<>> _styles;
};

} // namespace Engine

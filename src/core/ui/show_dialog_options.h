#pragma once

#include "core/helpers/enum_extensions.h"

#include <string_view>

namespace Core {

enum class ShowFlags {
    None = 0,
    /// The input blocker lies under the view.
    BlockBackground = 1,
    /// A click on the blocker is a back request to the view.
    BackgroundCloseable = 2,
    /// The views below it are hidden.
    HidePrevious = 4,
    Content3D = 8,
    All = BlockBackground | BackgroundCloseable | HidePrevious,
};

constexpr ShowFlags operator|(ShowFlags left, ShowFlags right) {
    return static_cast<ShowFlags>(static_cast<int>(left) | static_cast<int>(right));
}

/// Where and how a screen or a dialog is shown.
struct ShowDialogOptions {
    /// A constant: the text is not copied.
    std::string_view Layer;
    ShowFlags Flags = ShowFlags::None;
    bool ShowAnimation = false;

    constexpr bool Has(ShowFlags flags) const { return EnumExtensions::HasFlags(Flags, flags); }
};

} // namespace Core

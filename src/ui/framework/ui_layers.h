/*
 * Names the layers as text and fixes their stacking in AllLayers. The presets in Ui::Options and
 * the closing functions of ViewBuilder refer to layers by these constants. The order of the
 * constants themselves has no effect, so a new layer needs a place in the array as well.
 */
#pragma once

#include <array>
#include <string_view>

/// The layers that screens and dialogs are shown in.
namespace Ui::UiLayers {

inline constexpr std::string_view Screen = "Screen";
inline constexpr std::string_view DialogOverScreen1 = "DialogOverScreen1";
inline constexpr std::string_view DialogOverScreen2 = "DialogOverScreen2";
inline constexpr std::string_view ScreenOverlay = "ScreenOverlay";
// Drawn above both DialogOverScreen layers, which lie just over Screen.
inline constexpr std::string_view Dialog = "Dialog";
inline constexpr std::string_view Tooltip = "Tooltip";
// Above Dialog, so the header is drawn over open dialogs.
inline constexpr std::string_view CurrenciesHeader = "CurrenciesHeader";
inline constexpr std::string_view Loader = "Loader";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view Login = "Login";
inline constexpr std::string_view Throbber = "Throbber";
// Above Throbber and Login, so an error is not covered by either.
inline constexpr std::string_view Error = "Error";
inline constexpr std::string_view DevelopmentOverlay = "DevelopmentOverlay";

/// In the order of drawing, bottom first.
inline constexpr std::array AllLayers{Screen,
                                      DialogOverScreen1,
                                      DialogOverScreen2,
                                      ScreenOverlay,
                                      Dialog,
                                      Tooltip,
                                      CurrenciesHeader,
                                      Loader,
                                      Tutorial,
                                      Login,
                                      Throbber,
                                      Error,
                                      DevelopmentOverlay};

} // namespace Ui::UiLayers

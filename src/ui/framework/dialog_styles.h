/*
 * Names the ready-made combinations of display options, background and animation that dialogs
 * choose from. They are plain constants, and whatever a style leaves out stays `None`.
 */
#pragma once

#include "ui/framework/options.h"

namespace Ui {

// The animator tweens only the scale and slide types. `Animator` dialogs state their own hiding
// time, and `None` ones skip the queue.
enum class DialogAnimationType { None, ScaleFromZero, SlideFromBottom, Animator };

/// Each but `None` is the name of a template.
enum class DialogFadeBackgroundType { None, FadeDefault, FadeDense, FadeGradient };

/// Where a dialog is shown, what lies behind it and how it comes and goes.
struct DialogStyle {
    Core::ShowDialogOptions ShowOptions;
    DialogFadeBackgroundType Fade = DialogFadeBackgroundType::None;
    DialogAnimationType Animation = DialogAnimationType::None;
};

namespace DialogStyles {

using Fade = DialogFadeBackgroundType;
using Animation = DialogAnimationType;

inline constexpr DialogStyle Popup{Options::Popup, Fade::FadeDefault, Animation::ScaleFromZero};
inline constexpr DialogStyle BarePopup{Options::Popup, Fade::None, Animation::ScaleFromZero};
inline constexpr DialogStyle DensePopup{Options::Popup, Fade::FadeDense, Animation::ScaleFromZero};
// The two sheets differ only in their display options; both slide in with no background of their
// own.
inline constexpr DialogStyle LowerSheet{Options::DialogOverScreen1, Fade::None, Animation::SlideFromBottom};
inline constexpr DialogStyle UpperSheet{Options::DialogOverScreen2, Fade::None, Animation::SlideFromBottom};
// With no animation given, this appears at once and also brings any waiting dialogs to their final
// pose.
inline constexpr DialogStyle Error{Options::PopupError, Fade::FadeDefault};
inline constexpr DialogStyle Throbber{Options::Throbber, Fade::FadeDefault};
inline constexpr DialogStyle Fullscreen3D{Options::DialogFullscreen3D};
inline constexpr DialogStyle CurrenciesHeader{Options::CurrenciesHeader};
inline constexpr DialogStyle Tutorial{Options::Tutorial};
inline constexpr DialogStyle DevelopmentOverlay{Options::DevelopmentOverlay};

} // namespace DialogStyles
} // namespace Ui

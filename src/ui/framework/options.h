/*
 * Pairs each way of showing a view with a layer from UiLayers and, where needed, flags and a third
 * setting. ShowScreen and ShowDialog pass such a preset on to the UI factory. The using enum line
 * lets the flags stand unqualified. A preset that names only its layer takes the defaults of
 * ShowDialogOptions for the rest.
 */
#pragma once

#include "core/ui/show_dialog_options.h"
#include "ui/framework/ui_layers.h"

/// The ways in which the game shows its screens and dialogs.
namespace Ui::Options {

using Core::ShowDialogOptions;
using enum Core::ShowFlags;

inline constexpr ShowDialogOptions DialogFullscreen{UiLayers::Dialog, BlockBackground | HidePrevious, true};
inline constexpr ShowDialogOptions DialogFullscreen3D{UiLayers::Dialog, BlockBackground | HidePrevious | Content3D,
                                                      true};
inline constexpr ShowDialogOptions Popup{UiLayers::Dialog, BlockBackground | BackgroundCloseable, true};
inline constexpr ShowDialogOptions PopupCounter{UiLayers::Dialog};
// Popup without BackgroundCloseable: the background still blocks, but a press on it does not close
// the dialog.
inline constexpr ShowDialogOptions PopupNonCloseable{UiLayers::Dialog, BlockBackground, true};
inline constexpr ShowDialogOptions PopupError{UiLayers::Error, BlockBackground};
inline constexpr ShowDialogOptions Tutorial{UiLayers::Tutorial};
// Equal in value to Tutorial, so the two behave alike unless one of them is changed.
inline constexpr ShowDialogOptions SoftTutorial{UiLayers::Tutorial};
inline constexpr ShowDialogOptions Loader{UiLayers::Loader};
inline constexpr ShowDialogOptions Loader3D{UiLayers::Loader, HidePrevious | Content3D};
inline constexpr ShowDialogOptions Screen{UiLayers::Screen};
inline constexpr ShowDialogOptions DialogOverScreen1{UiLayers::DialogOverScreen1, BackgroundCloseable, true};
inline constexpr ShowDialogOptions DialogOverScreen2{UiLayers::DialogOverScreen2, BackgroundCloseable, true};
// None is spelled out because the values are positional and the third can't be given without the
// second.
inline constexpr ShowDialogOptions ScreenOverlay{UiLayers::ScreenOverlay, None, true};
inline constexpr ShowDialogOptions Login{UiLayers::Login};
inline constexpr ShowDialogOptions Throbber{UiLayers::Throbber, BlockBackground};
inline constexpr ShowDialogOptions Tooltip{UiLayers::Tooltip};
inline constexpr ShowDialogOptions CurrenciesHeader{UiLayers::CurrenciesHeader};
inline constexpr ShowDialogOptions DevelopmentOverlay{UiLayers::DevelopmentOverlay};

} // namespace Ui::Options

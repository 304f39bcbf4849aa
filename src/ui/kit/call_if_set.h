#pragma once

#include <functional>

namespace Ui {

/// Calls a copy, since a widget's handler may well rebuild the widget and so replace itself.
inline void CallIfSet(const std::function<void()>& action) {
    if (const std::function<void()> copy = action) {
        copy();
    }
}

} // namespace Ui

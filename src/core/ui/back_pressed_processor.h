#pragma once

namespace Core {

/// A view that may take the back key, or a click on the blocker under it.
class IBackPressedProcessor {
public:
    virtual ~IBackPressedProcessor() = default;

    /// True when the view has taken it.
    virtual bool NotifyBackPressed() = 0;
};

} // namespace Core

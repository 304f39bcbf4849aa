#pragma once

#include "core/managers/base_manager.h"

namespace Core {

/// Keeps the screen from dimming and locking while the game runs.
class ScreenSleepTimeoutManager : public BaseManager {
public:
    /// Either way the screen stays awake from then on.
    void SetLoading(bool loading);
    bool IsLoading() const { return _loading; }
    void UpdateSleepTimeout();

protected:
    void Init() override;
    void Uninit() override;

private:
    bool _loading = false;
};

} // namespace Core

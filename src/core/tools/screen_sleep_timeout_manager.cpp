/*
 * Sets the device's sleep timeout: the system's setting at start and end, no sleep once an update
 * is asked for.
 */
#include "core/tools/screen_sleep_timeout_manager.h"

#include "engine/system/device.h"

namespace Core {

void ScreenSleepTimeoutManager::SetLoading(bool loading) {
    _loading = loading;
    UpdateSleepTimeout();
}

void ScreenSleepTimeoutManager::UpdateSleepTimeout() {
    Engine::Device::SetScreenSleepTimeout(Engine::SleepTimeout::NeverSleep);
}

void ScreenSleepTimeoutManager::Init() {
    Engine::Device::SetScreenSleepTimeout(Engine::SleepTimeout::SystemSetting);
}

void ScreenSleepTimeoutManager::Uninit() {
    // Cleared so that a later start does not still report loading.
    _loading = false;
    Engine::Device::SetScreenSleepTimeout(Engine::SleepTimeout::SystemSetting);
}

} // namespace Core

/*
 * Captures the screen from a routine that first waits for the end of the frame.
 */
#include "core/tools/runtime_screenshot_maker.h"

#include "core/tools/debug_coroutine_processor.h"
#include "engine/render/graphics.h"

namespace Core::RuntimeScreenshotMaker {
namespace {

// By value, so that the suspended routine owns the callback after the caller has returned.
Engine::Routine InnerCaptureScreenshot(std::function<void(Engine::Bitmap)> callback) {
    co_yield Engine::WaitForEndOfFrame();
    callback(Engine::Graphics::CaptureScreenshot());
}

} // namespace

void CaptureScreenshot(std::function<void(Engine::Bitmap)> callback) {
    DebugCoroutineProcessor::Instance().StartCoroutine(InnerCaptureScreenshot(std::move(callback)));
}

} // namespace Core::RuntimeScreenshotMaker

/*
 * Redraws the countdown each frame from the end time set at the start, and swaps two groups of
 * objects when it runs out.
 */
#include "platform/ads/ad_card.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Platform {

NERILO_REGISTER_COMPONENT(AdCard)

double AdCard::Now() {
    return Engine::Time::UnscaledElapsed();
}

void AdCard::OnFrame() {
    const auto secondsLeft = static_cast<float>(std::max(0.0, _endTime - Now()));
    // Rounded up, so 4.2 shows as 5, and 0 appears only at the end.
    _labelSeconds->SetText(fmt::format("{:.0f}", std::ceil(secondsLeft)));
    _imageTimeLeft->SetFillAmount(secondsLeft / _seconds);
    for (const auto& object : _whileCounting) {
        object->SetActive(secondsLeft > 0);
    }
    for (const auto& object : _whenOver) {
        object->SetActive(secondsLeft <= 0);
    }
}

} // namespace Platform

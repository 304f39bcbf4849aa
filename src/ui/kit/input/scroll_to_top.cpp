/*
 * Sets the position directly, then tweens to the same value on unscaled time, so a paused game
 * does not hold it up.
 */
#include "ui/kit/input/scroll_to_top.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/scroll_view.h"

namespace Ui {

void ScrollToTop(Engine::ScrollView& list, const Engine::Component& owner) {
    using Engine::ScrollView;
    constexpr float Top = 1;
    constexpr float Seconds = 0.15f;
    constexpr float Delay = 0.1f;

    list.SetVerticalNormalizedPosition(Top);
    // The tween starts after 0.1 s and runs for 0.15 s. Its id lets Tweens::Kill with the same
    // owner stop it.
    Engine::Tweens::Property(list, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition,
                             Top, Seconds)
        .SetDelay(Delay)
        .SetUnscaled()
        .SetId(&owner);
}

} // namespace Ui

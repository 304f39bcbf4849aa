/*
 * Switches between tab pages and scrolls them. Each tab button gets a callback into SetTabActive,
 * which shows one page, updates the headers and raises OnTabChanged. Scrolling uses two means that
 * Uninit stops together: tweens whose id is this controller, and calls put off through the
 * aggregator. Init must come first, since both Uninit and the scrolling methods use the
 * aggregator.
 */
#include "ui/kit/tabs/tabs_with_scroll_controller.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "ui/framework/view_support.h"
#include "ui/kit/tabs/widget_tab_button.h"

namespace Ui {
namespace {

// Used by the overload that takes no duration.
constexpr float ScrollSeconds = 0.5f;

} // namespace

NERILO_REGISTER_COMPONENT(TabsWithScrollController)

void TabsWithScrollController::Init(ViewBuilderManager& viewBuilder, WidgetGameBase& parent,
                                    Core::ProcessAggregator& processAggregator) {
    _processAggregator = &processAggregator;
    // Matches no tab, so the first SetTabActive after Init does its full work, even for tab 0.
    _currentTabIndex = -1;
    for (int index = 0; index < std::ssize(_tabContainers); ++index) {
        // The index is captured by value, so each button keeps its own tab number after the loop
        // has moved on.
        viewBuilder.AddInnerView(&parent, _tabContainers[index].WidgetTabButton,
                                 [this, index] { SetTabActive(index, false); });
    }
}

void TabsWithScrollController::Uninit() {
    Engine::Tweens::Kill(this);
    _processAggregator->Uninit();
}

void TabsWithScrollController::SetTabActive(int tabIndex, bool immediate) {
    // The lookup checks its range, so -1 or an index past the end throws here, before any tab has
    // changed.
    const TabContainer& chosen = GetTabContainer(tabIndex);
    // Choosing the current tab again neither scrolls it to the top nor raises the event.
    if (tabIndex == _currentTabIndex) {
        return;
    }
    for (const TabContainer& tab : _tabContainers) {
        tab.PivotMainContainer->GetObject().SetActive(&tab == &chosen);
        tab.WidgetTabButton->SetState(&tab == &chosen, immediate);
    }
    if (chosen.UseScroll) {
        chosen.ScrollRect->SetVerticalNormalizedPosition(1);
    }
    // Stored before the event, so a listener that asks for this same tab again returns early and
    // does not loop.
    _currentTabIndex = tabIndex;
    OnTabChanged.Invoke();
}

void TabsWithScrollController::ScrollTabInFrame(int tabIndex, float value) {
    // A tab without a scroll view is left alone. ScrollToVerticalNormalizedPosition, by contrast,
    // requires one.
    if (const auto view = GetTabContainer(tabIndex).ScrollRect) {
        const auto scroll = [view, value] { view->SetVerticalNormalizedPosition(value); };
        scroll();
        _processAggregator->FireOnNextFrame(scroll);
    }
}

void TabsWithScrollController::ScrollToVerticalNormalizedPosition(int tabIndex, float position, float duration,
                                                                  std::function<void()> onComplete) {
    Engine::ScrollView& view = *GetTabContainer(tabIndex).ScrollRect;
    // Clears the last tween and any put-off jump from ScrollTabInFrame, which would otherwise
    // fight the new tween over the position.
    Uninit();
    Engine::Tweens::Property(view, &Engine::ScrollView::VerticalNormalizedPosition,
                             &Engine::ScrollView::SetVerticalNormalizedPosition, position, duration)
        .SetId(this)
        .OnComplete(std::move(onComplete));
}

void TabsWithScrollController::ScrollToVerticalNormalizedPosition(int tabIndex, float position,
                                                                  std::function<void()> onComplete) {
    ScrollToVerticalNormalizedPosition(tabIndex, position, ScrollSeconds, std::move(onComplete));
}

void TabsWithScrollController::RebuildContentLayoutsImmediate() {
    // Covers the hidden pages too, not just the current one.
    for (const TabContainer& tab : _tabContainers) {
        Engine::Layout::RebuildNow(*tab.PivotContent);
    }
}

void TabsWithScrollController::SetTabAlertActive(int tabIndex, bool active) {
    GetTabContainer(tabIndex).WidgetTabButton->SetAlert(active);
}

bool TabsWithScrollController::GetTabState(int tabIndex) const {
    return GetTabContainer(tabIndex).WidgetTabButton->State();
}

Engine::RectTransform& TabsWithScrollController::GetTabContentContainer(int tabIndex) const {
    return *GetTabContainer(tabIndex).PivotContent;
}

} // namespace Ui

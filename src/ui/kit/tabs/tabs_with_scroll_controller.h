#pragma once

#include "core/events/game_event.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Core {
class ProcessAggregator;
}

namespace Ui {

class ViewBuilderManager;
class WidgetGameBase;
class WidgetTabButton;

/// One tab: its header and its page.
struct TabContainer {
    Engine::Handle<Engine::RectTransform> PivotMainContainer;
    bool UseScroll = false;
    Engine::Handle<Engine::ScrollView> ScrollRect;
    Engine::Handle<Engine::RectTransform> PivotContent;
    Engine::Handle<Ui::WidgetTabButton> WidgetTabButton;
    Engine::Handle<Engine::Button> Button;
};
BOOST_DESCRIBE_STRUCT(TabContainer, (),
                      (PivotMainContainer, UseScroll, ScrollRect, PivotContent, WidgetTabButton, Button))

/// Shows one of a dialog's pages at a time, each scrolled to its top when it comes up.
class TabsWithScrollController final : public Engine::Component {
public:
    /// Builds the tab buttons as inner views of `parent`. No tab is current yet.
    void Init(ViewBuilderManager& viewBuilder, WidgetGameBase& parent, Core::ProcessAggregator& processAggregator);
    /// Stops every routine of that aggregator.
    void Uninit();

    void SetTabActive(int tabIndex, bool immediate);
    /// Now and again a frame later, so that a layout in between does not undo it.
    void ScrollTabInFrame(int tabIndex, float value);
    /// Stops every routine of the aggregator first.
    void ScrollToVerticalNormalizedPosition(int tabIndex, float position, float duration,
                                            std::function<void()> onComplete);
    void ScrollToVerticalNormalizedPosition(int tabIndex, float position, std::function<void()> onComplete);
    void RebuildContentLayoutsImmediate();

    void SetTabAlertActive(int tabIndex, bool active);
    bool GetTabState(int tabIndex) const;
    Engine::RectTransform& GetTabContentContainer(int tabIndex) const;
    const TabContainer& GetTabContainer(int tabIndex) const { return _tabContainers.at(tabIndex); }

    Core::GameEvent<> OnTabChanged;

private:
    std::vector<TabContainer> _tabContainers;
    int _currentTabIndex = -1;
    Core::ProcessAggregator* _processAggregator = nullptr;

    NERILO_FIELDS(TabsWithScrollController, Engine::Component, _tabContainers)
};

} // namespace Ui

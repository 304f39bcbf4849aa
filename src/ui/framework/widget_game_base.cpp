#include "ui/framework/widget_game_base.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "tutorial/hard_tutorial_aggregator.h"

namespace Ui {

void WidgetGameBase::Init(WidgetBase* parent, std::string_view layer, bool isDynamicCreated,
                          Core::UiFactory& uiFactory) {
    if (!std::exchange(_awake, true)) {
        CustomAwake();
    }
    WidgetBase::Init(parent, layer, isDynamicCreated, uiFactory);
    Core::DependencyScope::Game().Inject(_processAggregator, _subscribeAggregator, Localization, _viewBuilder,
                                         _hardTutorialAggregator);
}

void WidgetGameBase::CustomUninit() {
    _exitLocked = false;
    _processAggregator->Uninit();
    _subscribeAggregator->ClearSubscriptions();
    _hardTutorialAggregator->Unbind(this);
}

void WidgetGameBase::OnDestroyed() {
    // A restart destroys the views that are shown without ending their use.
    _processAggregator.reset();
    _subscribeAggregator.reset();
    WidgetBase::OnDestroyed();
}

} // namespace Ui

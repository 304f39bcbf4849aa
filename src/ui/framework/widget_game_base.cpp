/*
 * Gives each view its lifecycle around a pool of reused instances. `Init` runs the one-time hook,
 * then the base setup, then injects the aggregators and managers the view works with.
 * `CustomUninit` ends a use by emptying those aggregators, so it needs an earlier `Init`, while
 * `OnDestroyed` only lets go of them.
 */
#include "ui/framework/widget_game_base.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/animation/animator.h"
#include "engine/render/models/animation_clip.h"
#include "tutorial/hard_tutorial_aggregator.h"

namespace Ui {

void WidgetGameBase::Init(WidgetBase* parent, std::string_view layer, bool isDynamicCreated,
                          Core::UiFactory& uiFactory) {
    // The flag is set in the same step as the test, so a second `Init` skips the hook.
    // `CustomAwake` runs before the injection below and can't use the injected members.
    if (!std::exchange(_awake, true)) {
        CustomAwake();
    }
    WidgetBase::Init(parent, layer, isDynamicCreated, uiFactory);
    Core::DependencyScope::Game().Inject(_processAggregator, _subscribeAggregator, Localization, _viewBuilder,
                                         _hardTutorialAggregator);
}

const Engine::AnimationClip* WidgetGameBase::GetWidgetAnimationByName(const Engine::Animator& animator,
                                                                      std::string_view animationName) {
    const auto clips = animator.Clips();
    // The first clip wins if two share the name.
    const auto clip = std::ranges::find(clips, animationName, &Engine::AnimationClip::Name);
    return clip != clips.end() ? *clip : nullptr;
}

void WidgetGameBase::CustomUninit() {
    // Without this, a reused dialog would still count as closing.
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

#pragma once

#include "core/injection/owned.h"
#include "core/ui/widget_base.h"

namespace AppSystems {
class LocalizationManager;
}
namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core
namespace Engine {
class Animator;
struct AnimationClip;
} // namespace Engine
namespace Game::HardTutorials {
class HardTutorialAggregator;
}

namespace Ui {

class ViewBuilderManager;

/// The base of every view of the game. Each use gets fresh aggregators, and at its end loses its coroutines,
/// subscriptions and tutorial targets. A subclass has a public `BuildView`, in which it injects what else it needs and
/// sets up all that an earlier use may have changed.
class WidgetGameBase : public Core::WidgetBase {
public:
    void Init(WidgetBase* parent, std::string_view layer, bool isDynamicCreated, Core::UiFactory& uiFactory) override;

    /// Null if the animator has no such clip.
    static const Engine::AnimationClip* GetWidgetAnimationByName(const Engine::Animator& animator,
                                                                 std::string_view animationName);

    AppSystems::LocalizationManager* Localization = nullptr;

protected:
    /// Once for each instance, before its first `Init`.
    virtual void CustomAwake() {}
    void CustomUninit() override;
    void OnDestroyed() override;

    Core::Owned<Core::ProcessAggregator> _processAggregator;
    Core::Owned<Core::GameSubscribeAggregator> _subscribeAggregator;
    ViewBuilderManager* _viewBuilder = nullptr;
    Game::HardTutorials::HardTutorialAggregator* _hardTutorialAggregator = nullptr;
    /// Set by a dialog that has begun to close, until its teardown.
    bool _exitLocked = false;

private:
    bool _awake = false;

    NERILO_FIELDS(WidgetGameBase, Core::WidgetBase)
};

} // namespace Ui

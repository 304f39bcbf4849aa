#pragma once

#include "core/injection/dependency_scope.h"
#include "definitions/tutorial_defs.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "tutorial/hard_tutorial_dialog_controller.h"
#include "tutorial/tutorial_fabric.h"

namespace Game::HardTutorials {

/// What the processors of all kinds of step have.
template <typename StepDef>
class StepProcessor : public ITutorialStepProcessor {
public:
    StepProcessor(const TutorialContext& ctx, HardTutorialDialogController& dialogController, const StepDef& stepDef)
        : _ctx(ctx), _dialogs(dialogController), _step(stepDef) {}

protected:
    template <typename Service>
    static Service& Resolve() {
        return Core::DependencyScope::Game().Resolve<Service>();
    }

    /// Waits, with no time-out, until a view has bound the id. Being yielded, it costs a frame even if one has.
    template <typename T>
    static Engine::WaitUntil AwaitTarget(std::string id, Engine::Handle<T>& target) {
        return {[id = std::move(id), &target] {
            target = Resolve<HardTutorialAggregator>().template TryResolveId<T>(id);
            return static_cast<bool>(target);
        }};
    }

    /// Sets `_clicked`. A dialog may keep it longer than the step lasts.
    std::function<void()> OnClick() {
        return _lifetime.Guard([this] { _clicked = true; });
    }

    /// The same, but a tap that completes the speech does not count.
    std::function<void()> OnClickAfterSpeech() {
        return _lifetime.Guard([this] { _clicked |= !_dialogs.TryStopSpeechOnEmptyClick(); });
    }

    Engine::WaitUntil AwaitClick() const {
        return {[this] { return _clicked; }};
    }

    const TutorialContext& _ctx;
    HardTutorialDialogController& _dialogs;
    const StepDef& _step;
    Engine::Lifetime _lifetime;
    bool _clicked = false;
};

} // namespace Game::HardTutorials

/*
 * Assembles the UI stack that view and tutorial tests share. The member initializers build the
 * canvas, its layers and the view factory on top of the running engine; the constructor then
 * starts the managers, loads the click sounds and binds the services in the application's
 * dependency scope. The factory loads its templates through this object. Member order matters,
 * since later members use earlier ones.
 */
#pragma once

#include "core/pools/pool_manager.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/ticker_time_provider.h"
#include "core/ui/strata_layer_collection.h"
#include "core/ui/strata_view_creator.h"
#include "core/ui/strata_visualizer.h"
#include "core/ui/view_creator.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "services/localization/localization_manager.h"
#include "support/test_engine.h"
#include "support/test_scheduler.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/framework/dialog_queue_animator.h"
#include "ui/framework/view_builder_manager.h"

namespace Testing {

/// An engine with the layers, the view builder and what every view injects, but no game. Any template can be shown
/// without a preload.
class TestUi : public TestEngine, private Core::IUiResourcesLoader {
public:
    TestUi() {
        Layers.Init(Ui::UiLayers::AllLayers);
        Localization.InitManager();
        Sound.InitManager();
        const std::vector<std::string> clicks{"Click_Open", "Click_Close"};
        // Advances the preload by hand, with an engine frame between attempts, until it has
        // finished.
        for (auto preload = Resources.PreloadResourcesAsync<Engine::AudioClip>(clicks, {}); preload.Advance();) {
            Step();
        }
        Sound.Ui().SetSounds(clicks);

        Bind(Resources, Sound, Localization, Targets);
        // Created after the bindings, so that anything resolved from the scope on the way finds
        // them.
        _animator.emplace();
        Bind(_views.emplace(Factory, *_animator, Localization));
    }

    // Binds addresses, not copies, so the services must live as long as the scope uses them. The
    // static type counts: cast an argument to bind it as an interface.
    static void Bind(auto&... services) { (Core::DependencyScope::Application().Bind(&services), ...); }

    Ui::ViewBuilderManager& Views() { return *_views; }

    // Declared before the sound manager, which takes its coroutines. It is also destroyed after
    // the members below, so the scopes are cleared once those are gone.
    TestScheduler Scheduler{Core::TickerTimeProvider::Instance()};
    Core::ResourceManager Resources;
    Core::SoundManager Sound{Resources, Scheduler.Coroutines};
    AppSystems::LocalizationManager Localization;
    Game::HardTutorials::HardTutorialAggregator Targets;

    Engine::Object& Canvas = Instantiate(R"({
        "RectTransform": {}, "Canvas": {"referenceSize": [1620, 2880]}, "StrataLayerCollection": {},
        "children": [{"name": "InputBlocker", "active": false, "HitArea": {}, "InputBlocker": {}}, {"name": "Pools"}]
    })");
    Core::StrataLayerCollection& Layers = Canvas.GetComponent<Core::StrataLayerCollection>();
    Core::PoolManager Pools;
    Core::StrataViewCreator Creator{Pools, *Canvas.Find("Pools")};
    Core::LayersHistory History;
    Core::StrataVisualizer Visualizer{Layers, History};
    Core::UiFactory Factory{*this, Creator, History};

private:
    // Loads on demand, which is why no preload is needed.
    Engine::Asset<Engine::Template> GetResource(std::string_view name) const override {
        return Engine::Assets::Load<Engine::Template>(name);
    }

    std::optional<Ui::DialogQueueAnimator> _animator;
    std::optional<Ui::ViewBuilderManager> _views;
};

} // namespace Testing

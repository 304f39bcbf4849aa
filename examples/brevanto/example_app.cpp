/*
 * Runs the SDK through a short session as a scene component. Starting the component launches one
 * routine that builds the root, starts it with a bundled default configuration, waits until it is
 * ready and then sends a launch and a level event. A static handler logs one item and its amount
 * from the configuration that was loaded.
 */
#include "brevanto/brevanto_sdk_root.h"
#include "brevanto/support/logger.h"
#include "engine/base/routine_runner.h"
#include "engine/scene/component_registry.h"
#include "platform/attribution/local_attribution_service.h"

namespace Brevanto::Example {

/// Starts the SDK with a default configuration, reads a value from whichever is loaded, and sends two events.
class ExampleApp final : public Engine::Component {
    void OnStarted() override { Engine::RoutineRunner::Start(GetToken(), Run()); }

    Engine::Routine Run() {
        _root.emplace(SdkOptions{.Settings = BrevantoSDKSettings::Load("ExampleSDKSettings"),
                                 .Application = {"org.example.app", "1.0"},
                                 .AttributionDevKey = _attributionDevKey},
                      _attribution);
        // Subscribed before Start, so that a configuration loaded during that call is not missed.
        _root->OnConfigLoaded().Subscribe(OnConfigLoaded);
        _root->Start(true, true, Engine::Assets::ReadFile("settings", "default_config.json"));
        co_yield Engine::WaitUntil{[this] { return _root->IsInitialized(); }};
        _root->TrackLaunch(100, 50, 5);
        _root->TrackLevel("ExampleLevel", 5, true);
    }

    static void OnConfigLoaded(const std::string& config, ConfigLoadType type) {
        if (type != ConfigLoadType::None) {
            // Reads only the first entry at both levels: blocks[0], then block_configs[0], then
            // its json_config, which has to hold a text Item and a whole Amount.
            const auto block = Engine::DataNode::Parse(config, "the configuration")["blocks"].Elements().at(0);
            const auto balance = block["block_configs"].Elements().at(0)["json_config"];
            Logger::LogVerbose("Item: {} Amount: {}", balance["Item"].AsString(), balance["Amount"].AsInteger());
        }
    }

    std::string _attributionDevKey;
    Platform::LocalAttributionService _attribution;
    std::optional<BrevantoSdkRoot> _root;

    NERILO_FIELDS(ExampleApp, Component, _attributionDevKey)
};

NERILO_REGISTER_COMPONENT(ExampleApp)

} // namespace Brevanto::Example

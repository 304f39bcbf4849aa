/*
 * Assembles the application: it creates the services, binds them for lookup and hands them to one
 * another. The constructor sets up what later steps need to report trouble, namely settings,
 * logging and the error handler. PreInit then adds the services in layers, and PostInit uses them
 * to finish error reporting and open the first scene. Services are mostly wired through Get, so a
 * service has to be added before the first line that asks for it. PostUninit cuts the error
 * subscriptions and clears the scopes.
 */
#include "app/application_manager.h"

#include "app/errors/unhandled_exception_manager.h"
#include "app/errors/unknown_exception_processor.h"
#include "app/game_process.h"
#include "app/game_state/game_state_controller.h"
#include "app/logging_setup.h"
#include "app/scenes_manager.h"
#include "core/coroutines/coroutine_manager.h"
#include "core/errors/error_handler.h"
#include "core/errors/log_exception_processor.h"
#include "core/helpers/system_info_utils.h"
#include "core/pools/pool_manager.h"
#include "core/preferences/player_prefs_wrapper.h"
#include "core/purchases/purchases_manager.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/ticker_time_provider.h"
#include "core/tools/screen_sleep_timeout_manager.h"
#include "core/ui/layers_history.h"
#include "core/ui/resource_manager_ui_resource_loader.h"
#include "core/ui/strata_layer_collection.h"
#include "core/ui/strata_view_creator.h"
#include "core/ui/strata_visualizer.h"
#include "core/ui/ui_factory.h"
#include "debug/console/debug_console.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "logic/game_events/game_events_aggregator.h"
#include "logic/offers/offers_logic_manager.h"
#include "platform/attribution/local_attribution_service.h"
#include "platform/service_sheet.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/mediation_ad_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/application_state/application_state_handler.h"
#include "services/application_state/back_button_manager.h"
#include "services/context/game_context.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/local_notifications_manager.h"
#include "services/publisher/brevanto_sdk_game_manager.h"
#include "services/saving/player_prefs_manager.h"
#include "services/saving/save_trigger_manager.h"
#include "services/saving/serverless_local_profile_manager.h"
#include "services/settings/build_info.h"
#include "services/social/social_manager.h"
#include "services/time/time_manager.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"
#include "ui/framework/dialog_queue_animator.h"
#include "ui/framework/ui_layers.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_material_manager.h"
#include "ui/framework/unlock_ui_manager.h"
#include "ui/framework/view_builder_manager.h"
#include "view/camera/camera_controller.h"
#include "view/camera/cameras_holder.h"

namespace AppSystems {
namespace {

using namespace Core;
using namespace Game::FeaturesLogic;
using namespace Game::HardTutorials;

constexpr int LogProcessorPriority = 1;
constexpr int DialogProcessorPriority = 30;

// Looks in the application scope only. The camera objects that AddCamera binds in the game scope
// are not found this way.
template <typename Service>
Service& Get() {
    return DependencyScope::Application().Resolve<Service>();
}

// Turns a missing object into a content error that names it, so callers can use the reference
// without a check.
Engine::Object& SceneObject(std::string_view name) {
    Engine::Object* object = Engine::Scenes::FindByName(name);
    if (object == nullptr) {
        throw Engine::ContentException("The start scene has no \"{}\"", name);
    }
    return *object;
}

ApplicationStateHandler& CreateStateHandler() {
    Engine::Object& object = Engine::Object::Create("-ApplicationStateHandler");
    Engine::Scenes::KeepAcrossLoads(object);
    return object.AddComponent<ApplicationStateHandler>();
}

} // namespace

ApplicationManager::ApplicationManager(GameProcess& process, bool launchApplication)
    : _process(process), _settings(process.Settings()), _launchApplication(launchApplication) {
    // These objects belong to the process and are only bound here, not owned. The ads and
    // notifications are bound under their platform interfaces, which is how other code asks for
    // them.
    _objects.Bind(_process);
    _objects.Bind<Platform::IAdMediation>(_process.Ads());
    _objects.Bind<Platform::INotificationCenter>(_process.Notifications());
    _objects.Bind(_settings.ApplicationSettings);
    _objects.Bind(_settings.SdkSettings);
    // Needs the application settings bound above, and comes before the error handler because that
    // one's first processor writes to the log.
    InitLogging();
    _objects.Add<ErrorHandler>().RegisterProcessor(std::make_shared<LogExceptionProcessor>(), LogProcessorPriority);
    if (_settings.ApplicationSettings.Testing) {
        RuntimeDebug::DebugConsole::Create();
    }
    _objects.Add<ScreenSleepTimeoutManager>();
}

void ApplicationManager::InitLogging() {
    // Added first because InitLogger takes the build information as an argument.
    const BuildInfo& build = _objects.Add<BuildInfo>(BuildInfo::Load());
    // The remote sink shares the switch, so the pointer is kept here and the switch itself is bound.
    const auto& remoteLevel =
        _objects.Own<std::shared_ptr<LoggingLevelSwitch>>(InitLogger(_settings.ApplicationSettings, build));
    _objects.Bind(*remoteLevel);
    const Logger logger = Logger::For<ApplicationManager>();
    logger.Debug("\n{buildInfo}", build.ToString());
    logger.Debug("\n{systemReport}", SystemInfoUtils::GetSystemReport());
}

// The order is a chain of needs: sound takes the CoroutineManager from the foundation, the
// interface takes the ResourceManager and PoolManager from the content services, and the game
// services take the UiFactory and LayersHistory from the interface.
void ApplicationManager::PreInit() {
    AddFoundation();
    AddContentServices();
    AddInterfaceBase();
    AddGameServices();
    AddCamera();
}

void ApplicationManager::AddFoundation() {
    auto& frames = TickerTimeProvider::Instance();
    // The ErrorHandler was added in the constructor, so errors from the frame loop can be reported
    // from the start.
    ReportErrorsOf(frames.OnError);
    _objects.Bind<ITimeProvider>(frames);
    _objects.Add<GameContext>();
    _objects.Add<SharedSerializer>();
    _objects.Add<PlayerPrefsWrapper>(_objects.Add<DefaultSerializer>());
    // The concrete service is owned here and bound under its interface, so code that asks for
    // attribution does not depend on the local implementation.
    _objects.Bind<Platform::IAttributionService>(_objects.Own<Platform::LocalAttributionService>());
    AddManager<PlayerPrefsManager>(Get<PlayerPrefsWrapper>());
    AddManager<BrevantoSdkGameManager>();

    auto& coroutines = AddManager<CoroutineManager>();
    // The coroutines take their time from the same provider that is bound as ITimeProvider and
    // given to the TimeManager.
    coroutines.SetTimeProvider(&frames);
    ReportErrorsOf(coroutines.OnError);
    AddManager<UnhandledExceptionManager>(coroutines, Get<ErrorHandler>());
    _objects.Bind(CreateStateHandler());
    _objects.Add<TimeManager>(frames, Get<GameContext>());

    DependencyScope::Application().BindTransient<GameSubscribeAggregator>();
    // A transient is made anew for each request, so its users do not share one aggregator. The
    // reference wrapper makes each new ProcessAggregator use this CoroutineManager instead of a
    // copy.
    DependencyScope::Application().BindTransient<ProcessAggregator>(std::ref(coroutines));
    DependencyScope::Application().BindTransient<GameEventsAggregator>();
}

void ApplicationManager::AddContentServices() {
    AddManager<ResourceManager>();
    AddManager<SoundManager>(Get<ResourceManager>(), Get<CoroutineManager>());
    AddManager<LocalizationManager>();
    AddManager<PoolManager>();
}

void ApplicationManager::AddInterfaceBase() {
    _objects.Add<HardTutorialAggregator>();
    auto& layers = SceneObject("Canvas").GetComponent<StrataLayerCollection>();
    // The layers get their list before the visualizer and the factory are built on top of them.
    layers.Init(Ui::UiLayers::AllLayers);
    // One history is shared by the visualizer, the UiFactory and, later, the BackButtonManager, so
    // the three work from the same record of layers.
    auto& history = _objects.Add<LayersHistory>();
    _objects.Own<StrataVisualizer>(layers, history);
    _objects.Add<UiFactory>(_objects.Own<ResourceManagerUiResourceLoader>(Get<ResourceManager>()),
                            _objects.Own<StrataViewCreator>(Get<PoolManager>(), SceneObject("-PoolContainer")),
                            history);
    _objects.Add<Ui::DialogQueueAnimator>();
    AddManager<Ui::UiManager>();
    AddManager<Ui::UiMaterialManager>(Get<ResourceManager>());
}

void ApplicationManager::AddGameServices() {
    _objects.Bind<ILocalProfileManager>(_objects.Own<ServerlessLocalProfileManager>());
    // Takes a pointer to the SDK's root, so the BrevantoSdkGameManager from AddFoundation has to
    // exist by now and must outlive the use of that pointer.
    AddManager<AnalyticsEventManager>(Get<GameContext>(), Get<Platform::IAttributionService>(),
                                      _settings.SdkSettings.SendAnalytics, &Get<BrevantoSdkGameManager>().Root());
    AddManager<LocalNotificationsManager>(Get<ApplicationStateHandler>(), _process.Notifications());
    AddManager<ScenesManager>();
    AddManager<BackButtonManager>(Get<ApplicationStateHandler>(), Get<LayersHistory>());
    // PostInit needs this manager and the LocalizationManager for the processor of unknown
    // exceptions.
    AddManager<Ui::ViewBuilderManager>(Get<UiFactory>(), Get<Ui::DialogQueueAnimator>(), Get<LocalizationManager>());
    _objects.Bind<IGameStateController>(AddManager<GameStateController>());
    AddManager<HardTutorialProxySwapperManager>();
    AddManager<SocialManager>(_process.Social());
    // Bound under its interface only.
    _objects.Bind<IAdManager>(RegisterManager(
        std::make_unique<MediationAdManager>(_settings.SdkSettings.AdMediation, _process.AdCallbacks())));
    AddManager<Ui::UnlockUiManager>();
    AddManager<GameAdManager>();
    AddManager<PurchasesManager>(Engine::Device::PlatformName(), Get<CoroutineManager>(), _process.Purchases());
    AddManager<OffersLogicManager>();
    AddManager<SaveTriggerManager>();
}

// Camera and controller are components of the start scene's object and are not owned here; only
// the CamerasHolder is. The holder and the controller are bound by pointer in the game scope, not
// in the application scope.
void ApplicationManager::AddCamera() {
    const Engine::Object& object = SceneObject("MainCamera");
    auto& camera = object.GetComponent<Engine::Camera>();
    auto& controller = object.GetComponent<Game::FeaturesView::CameraController>();
    // The controller is given its camera before it is bound, so nobody can resolve one without a
    // camera.
    controller.Init(camera);
    DependencyScope::Game().Bind(&_objects.Own<Game::FeaturesView::CamerasHolder>(camera));
    DependencyScope::Game().Bind(&controller);
}

void ApplicationManager::PostInit() {
    Platform::ServiceSheet::SetLanguage(Get<LocalizationManager>().Language());
    // Registered this late because the processor needs the view builder and the localization.
    // Until then, errors reach only the log processor added in the constructor.
    Get<ErrorHandler>().RegisterProcessor(
        std::make_shared<UnknownExceptionProcessor>(Get<Ui::ViewBuilderManager>(), Get<LocalizationManager>()),
        DialogProcessorPriority);
    if (!_launchApplication) {
        return;
    }
    // The setting picks the first scene: the developer login when it is on, the release game
    // otherwise.
    if (_settings.ApplicationSettings.ShowLoginPanel) {
        Get<ScenesManager>().SwitchToDevLogin();
    } else {
        Get<ScenesManager>().SwitchToReleaseGame();
    }
}

void ApplicationManager::PostUninit() {
    // The frame provider is a shared instance that is not owned here, so its error subscription
    // has to be ended explicitly. This comes before the scopes are cleared.
    _running.End();
    DependencyScope::Clear();
}

// The callback holds a plain pointer to the ErrorHandler, so the subscription is bound to the
// running token and must end before the handler is destroyed.
void ApplicationManager::ReportErrorsOf(Engine::Event<std::exception_ptr>& source) {
    source.Subscribe(_running.GetToken(), std::bind_front(&ErrorHandler::Process, &Get<ErrorHandler>()));
}

} // namespace AppSystems

/*
 * Decides at the start between sending to the service and only keeping events. Initialize launches
 * Connect and, beside it, GoOfflineWhenLate; whichever path first reaches FinishInitialization
 * builds the workers and reports that the manager is ready. Start must wait for that, because the
 * workers do not exist before. An empty _vessaURI stands for a service that has not answered. Stop
 * cancels the routines, hands the workers over for release and saves the queue.
 */
#include "brevanto/network/network_manager.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/events/event_factory.h"
#include "engine/base/deferred_release.h"

namespace Brevanto {
namespace {

constexpr std::chrono::seconds ConnectTimeout{2};
/// The application waits for the start. Every attempt costs it a frame on top of its time-out, and slow frames add up.
constexpr double LongestStartSeconds = 8;
constexpr std::chrono::seconds HeartbeatInterval{60};
constexpr int OnlineSendIntervalSeconds = 15;
constexpr int OfflineSendIntervalSeconds = 5;
constexpr std::size_t EventsKeptWithoutService = 1000;

} // namespace

// Members are initialised in the order of their declaration, so _vessaURIs must stay declared
// ahead of the event manager, whose limit depends on it.
NetworkManager::NetworkManager(AppKnowledge& knowledge, StartRequest::ServerTimeHandler onServerTime)
    : _appKnowledge(knowledge),
      _onServerTime(std::move(onServerTime)),
      _vessaURIs(knowledge.SDKSettings.EventService.InOrder()),
      _eventManager(knowledge.SDKSettings.EventQueueSize,
                    _vessaURIs.empty() ? std::optional(EventsKeptWithoutService) : std::nullopt) {}

void NetworkManager::Initialize() {
    _vessaURI.clear();
    _eventManager.Queue().RecallSent();
    if (_vessaURIs.empty()) {
        GoOffline();
    } else {
        _tasks.Run(Connect(), [this] { GoOffline(); });
        _tasks.Run(GoOfflineWhenLate());
    }
}

void NetworkManager::Start() {
    // With nobody to deliver to, events stay pending, in the order in which the oldest are dropped.
    if (!_vessaURIs.empty()) {
        _sendWorker->Start();
    }
    _heartbeatWorker->Start();
}

void NetworkManager::Stop() {
    // This comes first, so that no pending connection can build new workers during the shutdown.
    _tasks.CancelAll();
    // The event manager was given a plain pointer to the worker, so it has to let go before the
    // release.
    _eventManager.SetSendWorker(nullptr);
    if (_isInitialized) {
        _sendWorker->Stop();
        _heartbeatWorker->Stop();
        Engine::ReleaseAtFrameEnd(std::move(_sendWorker));
        Engine::ReleaseAtFrameEnd(std::move(_heartbeatWorker));
    }
    _eventManager.SaveQueueInFile();
    SetInitialized(false);
}

void NetworkManager::ApplicationPaused(bool paused) {
    if (paused) {
        _eventManager.Pause();
        _eventManager.SaveQueueInFile();
    } else {
        _eventManager.Unpause();
    }
}

Engine::Routine NetworkManager::Connect() {
    co_yield ConnectToVessa(2, 0.1);
    if (!_vessaURI.empty()) {
        // The last address is the fallback; with a single address it equals the main one.
        const WebHelper webHelper = MakeWebHelper(_vessaURIs.back());
        auto sessionProvider = std::make_unique<SessionProvider>(_appKnowledge, webHelper, _onServerTime);
        bool obtained = false;
        co_yield sessionProvider->TryGetSessionAsync(&obtained);
        if (obtained) {
            FinishInitialization(std::make_unique<Sender>(_appKnowledge, webHelper, std::move(sessionProvider)));
            co_return;
        }
    }
    GoOffline();
}

Engine::Routine NetworkManager::GoOfflineWhenLate() {
    co_yield WaitAtMost(LongestStartSeconds, [this] { return _isInitialized; });
    if (!_isInitialized) {
        // The cancel has to precede GoOffline, which may start AnnounceWhenReachable in the same
        // _tasks. Two silent addresses tried twice take 2 * (2 * 2 + 0.1) = 8.2 seconds, enough to
        // get here.
        _tasks.CancelAll();
        GoOffline();
    }
}

Engine::Routine NetworkManager::ConnectToVessa(int numTries, double delaySeconds) {
    for (; numTries > 0; --numTries) {
        co_yield FindAnsweringAddress(_vessaURIs, ConnectTimeout, &_vessaURI);
        if (!_vessaURI.empty()) {
            co_return;
        }
        co_yield Delay(delaySeconds);
    }
}

Engine::Routine NetworkManager::AnnounceWhenReachable() {
    // With two silent addresses a round takes about 2 * 2 + 1 = 5 seconds, so 9999 rounds last
    // almost 14 hours. An answer does not switch the run to online; it only lets the start event
    // go out.
    co_yield ConnectToVessa(9999, 1);
    if (!_vessaURI.empty()) {
        const EventData record = EventFactory(_appKnowledge).GetLocalStartEvent();
        co_yield StartRequest::ExecuteAsync(MakeWebHelper({}), record, _onServerTime, nullptr);
    }
}

WebHelper NetworkManager::MakeWebHelper(std::string proxyUri) const {
    return {_vessaURI, Token(_appKnowledge.ApplicationSecret()), ConnectTimeout, std::move(proxyUri)};
}

void NetworkManager::GoOffline() {
    if (_isInitialized) {
        return;
    }
    // No announcement is started when an address did answer and merely the session failed.
    if (_vessaURI.empty() && !_vessaURIs.empty()) {
        _tasks.Run(AnnounceWhenReachable());
    }
    FinishInitialization(std::make_unique<FileSender>(std::make_unique<LocalSessionProvider>(_appKnowledge)));
}

void NetworkManager::FinishInitialization(std::unique_ptr<ISender> sender) {
    const int interval = _vessaURI.empty() ? OfflineSendIntervalSeconds : OnlineSendIntervalSeconds;
    _sendWorker = std::make_unique<SendWorker>(_eventManager.Queue(), std::move(sender), interval);
    _eventManager.SetSendWorker(_sendWorker.get());
    _heartbeatWorker = std::make_unique<HeartbeatWorker>(
        HeartbeatInterval, [this] { _eventManager.SendEventForced(EventFactory(_appKnowledge).GetHeartBeatEvent()); });
    // This stays last, since a listener may call Start at once and needs both workers.
    SetInitialized(true);
}

void NetworkManager::SetInitialized(bool initialized) {
    _isInitialized = initialized;
    OnInitializedChanged.Invoke(initialized);
}

} // namespace Brevanto

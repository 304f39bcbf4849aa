#pragma once

#include "brevanto/events/event_manager.h"
#include "brevanto/network/workers.h"

namespace Brevanto {

/// Decides at each start whether the SDK is online, and runs the sending for that mode. A run that starts offline stays
/// offline until it is started again.
class NetworkManager {
public:
    NetworkManager(AppKnowledge& knowledge, StartRequest::ServerTimeHandler onServerTime);

    /// Probes the service and opens a session. It always ends in `Initialized`, within eight seconds; at once when
    /// there is no service.
    void Initialize();
    /// Starts the workers of an initialised manager.
    void Start();
    void Stop();

    bool Initialized() const { return _isInitialized; }
    Brevanto::EventManager& EventManager() { return _eventManager; }
    std::string EventQueueJson() { return ToJson(_eventManager.Queue().GetAllEvents()); }

    void ApplicationPaused(bool paused);

    Engine::Event<bool> OnInitializedChanged;

private:
    Engine::Routine Connect();
    Engine::Routine GoOfflineWhenLate();
    Engine::Routine ConnectToVessa(int numTries, double delaySeconds);
    Engine::Routine AnnounceWhenReachable();
    WebHelper MakeWebHelper(std::string proxyUri) const;
    void GoOffline();
    void FinishInitialization(std::unique_ptr<ISender> sender);
    void SetInitialized(bool initialized);

    AppKnowledge& _appKnowledge;
    StartRequest::ServerTimeHandler _onServerTime;
    const std::vector<std::string> _vessaURIs;
    /// The address that answered the probe.
    std::string _vessaURI;
    bool _isInitialized = false;

    Brevanto::EventManager _eventManager;
    std::unique_ptr<SendWorker> _sendWorker;
    std::unique_ptr<HeartbeatWorker> _heartbeatWorker;
    Tasks _tasks;
};

} // namespace Brevanto

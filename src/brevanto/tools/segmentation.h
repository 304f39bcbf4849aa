#pragma once

#include "brevanto/support/tasks.h"
#include "engine/base/event.h"

#include <optional>
#include <string>

namespace Brevanto {

class AppKnowledge;
class IAppKnowledgeProvider;

/// Asks the publisher which rewarded-ad unit this device should use, and remembers the answer.
class Segmentation {
public:
    Segmentation(std::string rewardedAdsId, std::string appId, const IAppKnowledgeProvider& root);
    ~Segmentation();

    /// The one made last; null once it has gone.
    static Segmentation* Instance() { return _instance; }

    /// The callback is called once, whatever comes of the request, unless another `Init` takes over.
    void Init(std::function<void()> completeCallback, std::string attributionDeviceId);
    /// The served unit if it is valid, else the default one.
    const std::string& GetUnitId() const { return _fixedID.empty() ? _rewardedAdUnitId : _fixedID; }

    /// The service has defined a unit of its own.
    Engine::Event<const std::string&> OnIdRedefined;

private:
    struct RequestToken {
        static std::optional<RequestToken> Read(const std::string& json);
        std::string ToJson() const;

        std::string AdUnit;
        bool Exists = false;
        std::string RequestId;
    };

    Engine::Routine Run();
    Engine::Routine SelectAddress();
    Engine::Routine GetRequest(std::string url);
    std::string Target() const;
    void SplitLoad();
    static void SplitSave(const RequestToken& unit);
    void OnRequestSuccess(const std::string& requestResult);
    static void OnRequestError(const std::string& errorLog);
    void SetUnitId(const RequestToken& unit);
    void CompleteScriptsWork();

    static inline Segmentation* _instance = nullptr;
    static inline std::string _fixedID;

    std::string _rewardedAdUnitId;
    std::string _appID;
    std::string _adID;
    /// The address that answered.
    std::string _brevantoUrl;
    std::function<void()> _completeCallback;
    const AppKnowledge& _appKnowledge;
    Tasks _tasks;
};

} // namespace Brevanto

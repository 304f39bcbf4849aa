#include "brevanto/tools/segmentation.h"

#include "brevanto/brevanto_sdk_root.h"
#include "engine/assets/data_node.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"

namespace Brevanto {
namespace {

constexpr const char* SavedAnswerKey = "config";
constexpr std::size_t UnitIdLength = 16;

} // namespace

std::optional<Segmentation::RequestToken> Segmentation::RequestToken::Read(const std::string& json) {
    try {
        const auto reply = Engine::DataNode::Parse(json, "the segmentation reply");
        const auto text = [&reply](const char* key) { return reply.Find(key) ? Value(reply[key]).Text() : ""; };
        return RequestToken{text("ad_unit"), text("exists") == "true", text("request_id")};
    } catch (const Engine::ContentException&) {
        return std::nullopt;
    }
}

std::string Segmentation::RequestToken::ToJson() const {
    return EventData(Values{{"ad_unit", AdUnit}, {"exists", Exists}, {"request_id", RequestId}}).ToJson();
}

Segmentation::Segmentation(std::string rewardedAdsId, std::string appId, const BrevantoSdkRoot& root)
    : _rewardedAdUnitId(std::move(rewardedAdsId)), _appID(std::move(appId)), _appKnowledge(root.AppKnowledge()) {
    _instance = this;
}

Segmentation::~Segmentation() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void Segmentation::Init(std::function<void()> completeCallback, std::string attributionDeviceId) {
    const auto complete = std::make_shared<std::function<void()>>(std::move(completeCallback));
    const auto completeOnce = [complete] {
        if (const auto callback = std::exchange(*complete, nullptr)) {
            callback();
        }
    };
    _tasks.Run(GetRequest(completeOnce, std::move(attributionDeviceId)), completeOnce);
}

Engine::Routine Segmentation::GetRequest(std::function<void()> completeCallback, std::string attributionDeviceId) {
    std::string address;
    if (_appKnowledge.HasEventService()) {
        co_yield FindAnsweringAddress(_appKnowledge.SDKSettings.SegmentationService.InOrder(), WebHelper::GetTimeout,
                                      &address);
    }
    SplitLoad();
    if (address.empty()) {
        Engine::Log::Error("MediationError: no address answered");
    } else {
        const std::string url = address + Target(attributionDeviceId);
        Engine::Log::Info("Segmentation URL: " + url);
        Engine::Log::Info("Requesting Mediation: \n" + url);
        const Request request({.Url = url, .Headers = WebHelper::VersionHeaders(), .Timeout = WebHelper::GetTimeout});
        co_yield request.Completion();
        if (request.IsError()) {
            Engine::Log::Error("MediationError: " + request.Response().Error);
        } else {
            OnRequestSuccess(request.Response().Body);
        }
    }
    completeCallback();
}

std::string Segmentation::Target(const std::string& attributionDeviceId) const {
    EventData query(_appKnowledge);
    query.BundleId()
        .Add("platform", Engine::Device::PlatformName())
        .Add("app_id", _appID)
        .Add("idfa", attributionDeviceId);
    query.DeviceName().SessionId().UniqueDeviceId().Add("brev_id", _appKnowledge.BrevantoId());
    return "v3/node/" + EscapePathSegment(_appKnowledge.NodeId) + query.ToGetQuery();
}

void Segmentation::SplitLoad() {
    if (const auto saved = RequestToken::Read(Engine::Preferences::GetString(SavedAnswerKey))) {
        SetUnitId(*saved);
    }
}

void Segmentation::OnRequestSuccess(const std::string& requestResult) {
    Engine::Log::Info("Mediation Success: " + requestResult);
    if (const auto unit = RequestToken::Read(requestResult)) {
        Engine::Preferences::SetString(SavedAnswerKey, unit->ToJson());
        Engine::Preferences::Save();
        SetUnitId(*unit);
    }
}

void Segmentation::SetUnitId(const RequestToken& unit) {
    const bool valid = unit.AdUnit.size() == UnitIdLength;
    _fixedID = valid ? unit.AdUnit : _rewardedAdUnitId;
    if (valid && unit.Exists) {
        OnIdRedefined.Invoke(_fixedID);
    }
}

} // namespace Brevanto

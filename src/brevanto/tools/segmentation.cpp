/*
 * Chooses the rewarded-ad unit from a saved answer, then from a fresh one. Init starts a sequence
 * that looks for an answering address, applies the saved answer, requests a new one and finally
 * calls the completion callback. A readable reply is saved for later runs and applied at once. The
 * chosen unit is static, so it is shared by all instances and outlives them.
 */
#include "brevanto/tools/segmentation.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/events/event_data.h"
#include "brevanto/network/web_helper.h"
#include "engine/assets/data_node.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"

namespace Brevanto {
namespace {

constexpr const char* SavedAnswerKey = "config";
constexpr std::size_t UnitIdLength = 16;

} // namespace

// A missing key reads as empty text, and Exists is set by the text "true" alone. Malformed content
// gives no token instead of an exception.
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

Segmentation::Segmentation(std::string rewardedAdsId, std::string appId, const IAppKnowledgeProvider& root)
    : _rewardedAdUnitId(std::move(rewardedAdsId)), _appID(std::move(appId)), _appKnowledge(root.AppKnowledge()) {
    _instance = this;
}

Segmentation::~Segmentation() {
    // An older instance that is destroyed late must not clear the pointer to a newer one.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void Segmentation::Init(std::function<void()> completeCallback, std::string attributionDeviceId) {
    _completeCallback = std::move(completeCallback);
    _adID = std::move(attributionDeviceId);
    // The earlier sequence has to go before the new one starts, or it would finish first and use
    // up the new callback.
    _tasks.CancelAll();
    // If the sequence throws, the error handler still completes it, so the caller is not left
    // waiting.
    _tasks.Run(Run(), [this] { CompleteScriptsWork(); });
}

Engine::Routine Segmentation::Run() {
    co_yield SelectAddress();
    // Applied before the request, so the saved unit is in force if no address answers or the
    // request fails. OnIdRedefined can therefore fire twice in one run, for the saved and for the
    // fresh answer.
    SplitLoad();
    if (_brevantoUrl.empty()) {
        OnRequestError("no address answered");
    } else {
        co_yield GetRequest(_brevantoUrl + Target());
    }
    CompleteScriptsWork();
}

Engine::Routine Segmentation::SelectAddress() {
    if (_appKnowledge.HasEventService()) {
        co_yield FindAnsweringAddress(_appKnowledge.SDKSettings.SegmentationService.InOrder(), WebHelper::GetTimeout,
                                      &_brevantoUrl);
    }
}

Engine::Routine Segmentation::GetRequest(std::string url) {
    Engine::Log::Info("Segmentation URL: " + url);
    Engine::Log::Info("Requesting Mediation: \n" + url);
    const Request request({.Url = url, .Headers = WebHelper::VersionHeaders(), .Timeout = WebHelper::GetTimeout});
    co_yield request.Completion();
    if (request.IsError()) {
        OnRequestError(request.Response().Error);
    } else {
        OnRequestSuccess(request.Response().Body);
    }
}

std::string Segmentation::Target() const {
    EventData query(_appKnowledge);
    query.BundleId().Add("platform", Engine::Device::PlatformName()).Add("app_id", _appID).Add("idfa", _adID);
    query.DeviceName().SessionId().UniqueDeviceId().Add("brev_id", _appKnowledge.BrevantoId());
    // The node id is part of the path and so is escaped as a segment; the other values travel in
    // the query.
    return "v3/node/" + EscapePathSegment(_appKnowledge.NodeId) + query.ToGetQuery();
}

void Segmentation::SplitLoad() {
    if (const auto saved = RequestToken::Read(Engine::Preferences::GetString(SavedAnswerKey))) {
        SetUnitId(*saved);
    }
}

void Segmentation::SplitSave(const RequestToken& unit) {
    Engine::Preferences::SetString(SavedAnswerKey, unit.ToJson());
    Engine::Preferences::Save();
}

void Segmentation::OnRequestSuccess(const std::string& requestResult) {
    Engine::Log::Info("Mediation Success: " + requestResult);
    // An unreadable reply changes neither the saved answer nor the current unit.
    if (const auto unit = RequestToken::Read(requestResult)) {
        SplitSave(*unit);
        SetUnitId(*unit);
    }
}

void Segmentation::OnRequestError(const std::string& errorLog) {
    Engine::Log::Error("MediationError: " + errorLog);
}

// Validity is a matter of length: a 16-character unit is taken, while an empty or 12-character one
// gives way to the default. A valid unit whose Exists is false is still used, but without raising
// the event.
void Segmentation::SetUnitId(const RequestToken& unit) {
    const bool valid = unit.AdUnit.size() == UnitIdLength;
    _fixedID = valid ? unit.AdUnit : _rewardedAdUnitId;
    if (valid && unit.Exists) {
        OnIdRedefined.Invoke(_fixedID);
    }
}

void Segmentation::CompleteScriptsWork() {
    // The callback is taken out before it is called. Should it throw, the error handler comes here
    // again and finds nothing left to call.
    if (const auto callback = std::exchange(_completeCallback, nullptr)) {
        callback();
    }
}

} // namespace Brevanto

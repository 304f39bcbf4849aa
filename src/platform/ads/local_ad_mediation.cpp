/*
 * Plays an ad service inside the process: loads are answered after a short delay, and a sheet on
 * the screen serves as the ad. A unit goes from Empty through Loading to Ready, and showing it
 * makes it Empty again. Callers must initialise, load and wait for Ready before they show. Two
 * flags make loads or shows fail on demand, and the delayed answers and sheet callbacks are tied
 * to the object's lifetime.
 */
#include "platform/ads/local_ad_mediation.h"

#include "engine/scene/object.h"
#include "engine/system/window.h"
#include "engine/ui/controls/button.h"
#include "platform/later.h"
#include "platform/service_notice.h"
#include "platform/service_sheet.h"

namespace Platform {
namespace {

constexpr float BannerPoints = 50;

} // namespace

void LocalAdMediation::Initialize(const std::string& /*sdkKey*/) {
    const auto finish = [this] {
        // Two calls may both be waiting for their answer; the exchange lets only the first one
        // raise the event.
        if (!std::exchange(_initialized, true)) {
            OnInitialized.Invoke();
        }
    };
    AnswerLater(_lifetime.GetToken(), finish, AnswerSeconds);
}

AdInfo LocalAdMediation::InfoOf(const Unit& unit) {
    // Revenue is left at its default of 0.
    return {NetworkName, unit.second, boost::describe::enum_to_string(unit.first, "")};
}

void LocalAdMediation::Load(AdType type, const std::string& adUnitId) {
    const Unit unit{type, adUnitId};
    // The lookup creates an Empty entry for a new unit. A unit that is Loading or Ready is left
    // alone, so repeated requests lead to one answer.
    if (_initialized && _stock[unit] == Stock::Empty) {
        _stock[unit] = Stock::Loading;
        AnswerLater(_lifetime.GetToken(), [this, unit] { FinishLoad(unit); }, AnswerSeconds);
    }
}

void LocalAdMediation::FinishLoad(const Unit& unit) {
    // Set before the events, so a listener can load again at once after a failure, or show the ad
    // after a success.
    _stock[unit] = _loadsFail ? Stock::Empty : Stock::Ready;
    if (_loadsFail) {
        Callbacks(unit.first).OnLoadFailed.Invoke(unit.second, {NoFillCode, "No fill"});
    } else {
        Callbacks(unit.first).OnLoaded.Invoke(unit.second, InfoOf(unit));
    }
}

bool LocalAdMediation::IsReady(AdType type, const std::string& adUnitId) const {
    const auto stock = _stock.find({type, adUnitId});
    // While a card is up no unit is ready, even a loaded one.
    return !_showing && stock != _stock.end() && stock->second == Stock::Ready;
}

void LocalAdMediation::Show(AdType type, const std::string& adUnitId) {
    const Unit unit{type, adUnitId};
    const bool ready = IsReady(type, adUnitId);
    // A ready ad is used up even when `_showsFail` then makes the show fail, so it has to be
    // loaded again.
    if (ready) {
        _stock[unit] = Stock::Empty;
    }
    if (!ready || _showsFail) {
        Callbacks(type).OnDisplayFailed.Invoke(adUnitId, {NotReadyCode, "The ad cannot be shown"}, InfoOf(unit));
        return;
    }
    const ServiceSheet& card =
        ServiceSheet::Show("AdCard", _lifetime.Guard([this, unit](bool watched) { HandleCardClosed(unit, watched); }));
    card.Part("Picture").GetComponent<Engine::Button>().OnClick.Subscribe(
        _lifetime.GetToken(), [this, unit] { Callbacks(unit.first).OnClicked.Invoke(unit.second, InfoOf(unit)); });
    _showing = true;
    ++_shownCount;
    Callbacks(type).OnDisplayed.Invoke(adUnitId, InfoOf(unit));
    Callbacks(type).OnRevenuePaid.Invoke(adUnitId, InfoOf(unit));
}

void LocalAdMediation::HandleCardClosed(const Unit& unit, bool watched) {
    const auto& [type, adUnitId] = unit;
    // Cleared before the events, so a listener may show another loaded ad straight away. The
    // reward, if earned, comes before OnHidden.
    _showing = false;
    if (watched && type == AdType::Rewarded) {
        Callbacks(type).OnReceivedReward.Invoke(adUnitId, {"Reward", 1}, InfoOf(unit));
    }
    Callbacks(type).OnHidden.Invoke(adUnitId, InfoOf(unit));
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    if (!_initialized || _banner) {
        return;
    }
    if (_loadsFail) {
        // Takes the failing branch, as `_loadsFail` is set, and so reports OnLoadFailed for the
        // banner.
        FinishLoad({AdType::Banner, adUnitId});
        return;
    }
    _banner = &ShowServiceNotice("Pretend ad");
    Callbacks(AdType::Banner).OnRevenuePaid.Invoke(adUnitId, InfoOf({AdType::Banner, adUnitId}));
}

void LocalAdMediation::HideBanner(const std::string& /*adUnitId*/) {
    // Emptying the handle lets ShowBanner make a new banner later, and makes a second hide do
    // nothing.
    if (const auto banner = std::exchange(_banner, nullptr)) {
        Destroy(*banner);
    }
}

float LocalAdMediation::GetAdaptiveBannerHeight(float /*width*/) const {
    return BannerPoints;
}

float LocalAdMediation::GetScreenDensity() const {
    return Engine::Window::PixelsPerPoint();
}

void LocalAdMediation::ShowMediationDebugger() {
    std::string report = fmt::format("Network: {}\nInitialised: {}\nAds shown: {}\nLoads fail: {}", NetworkName,
                                     _initialized, _shownCount, _loadsFail);
    for (const auto& [unit, stock] : _stock) {
        report += fmt::format("\nUnit \"{}\": {}", unit.second, stock == Stock::Ready ? "ready" : "not ready");
    }
    // The inequality works as an exclusive or: true flips the flag, false leaves it as it was.
    const auto onClosed = [this](bool toggleFailure) { _loadsFail = _loadsFail != toggleFailure; };
    const ServiceSheet& sheet = ServiceSheet::Show("AdDebuggerSheet", _lifetime.Guard(onClosed));
    sheet.SetText("LabelReport", report);
    sheet.SetText("ButtonConfirm/Text", _loadsFail ? "Allow loads" : "Fail loads");
}

} // namespace Platform

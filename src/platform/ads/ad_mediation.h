#pragma once

#include "engine/base/event.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(AdType, Rewarded, Interstitial, Banner)

struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    /// In US dollars.
    double Revenue = 0;
};

struct AdErrorInfo {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// What the service tells about the ads of one type. Each event begins with the ad unit's id.
struct AdCallbacks {
    template <typename... Args>
    using Event = Engine::Event<const std::string&, const Args&...>;

    Event<AdInfo> OnLoaded;
    Event<AdErrorInfo> OnLoadFailed;
    Event<AdInfo> OnDisplayed;
    Event<AdErrorInfo, AdInfo> OnDisplayFailed;
    Event<AdInfo> OnClicked;
    Event<AdInfo> OnRevenuePaid;
    Event<AdReward, AdInfo> OnReceivedReward;
    Event<AdInfo> OnHidden;
};

/// An ad-mediation service. It is initialised once in a process, ignores requests until then, and raises its events
/// on the main thread.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;

    // For rewarded and interstitial ads. Showing one uses it up.
    virtual void Load(AdType type, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdType type, const std::string& adUnitId) const = 0;
    virtual void Show(AdType type, const std::string& adUnitId) = 0;

    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// In points, for a banner that wide; -1 is the screen's width.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    /// Pixels per point.
    virtual float GetScreenDensity() const = 0;

    virtual void ShowMediationDebugger() = 0;

    AdCallbacks& Callbacks(AdType type) { return _callbacks.at(static_cast<std::size_t>(type)); }

    Engine::Event<> OnInitialized;

private:
    std::array<AdCallbacks, 3> _callbacks;
};

} // namespace Platform

/*
 * Plain data for the outside services: keys, ad ids and two switches. Each struct here is
 * described to Boost, so that generic code can go through its fields by name, and SdkSettings
 * gathers the others into one tree.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "brevanto/sdk_settings.h"

namespace AppSystems {

struct AttributionSettings {
    std::string DevKey;
    std::string AppId;
};
// A new field must be added to this list too, or code that goes by the description will not see
// it.
BOOST_DESCRIBE_STRUCT(AttributionSettings, (), (DevKey, AppId))

struct AdMediationSettings {
    std::string SdkKey;
    std::string RewardedVideoAdId_Android;
    std::string RewardedVideoAdId_Ios;
    std::string InterstitialVideoAdId_Android;
    std::string InterstitialVideoAdId_Ios;
    std::string BannerAdId_Android;
    std::string BannerAdId_Ios;

    // This and the two getters below return references into the struct, so the result must not
    // outlive the settings object.
    const std::string& PlatformRewardedVideoAdId() const { return RewardedVideoAdId_Android; }
    const std::string& PlatformInterstitialVideoAdId() const { return InterstitialVideoAdId_Android; }
    const std::string& PlatformBannerAdId() const { return BannerAdId_Android; }
};
BOOST_DESCRIBE_STRUCT(AdMediationSettings, (),
                      (SdkKey, RewardedVideoAdId_Android, RewardedVideoAdId_Ios, InterstitialVideoAdId_Android,
                       InterstitialVideoAdId_Ios, BannerAdId_Android, BannerAdId_Ios))

/// The configuration of the outside services: attribution, ad mediation and the publisher's SDK.
struct SdkSettings {
    // Both switches stay off unless the settings data turns them on.
    bool Testing = false;
    bool SendAnalytics = false;
    AttributionSettings Attribution;
    AdMediationSettings AdMediation;
    Brevanto::BrevantoSDKSettings BrevantoSdkSettings;
};
// Attribution and AdMediation have descriptions of their own, so a reader can go down level by
// level, for example from AdMediation to SdkKey.
BOOST_DESCRIBE_STRUCT(SdkSettings, (), (Testing, SendAnalytics, Attribution, AdMediation, BrevantoSdkSettings))

/// The build defines that select the publisher SDK's target.
namespace BrevantoSdkTargetConstants {
inline constexpr const char* Stage = "BV_STAGE";
inline constexpr const char* Production = "BV_PRODUCTION";
} // namespace BrevantoSdkTargetConstants

} // namespace AppSystems

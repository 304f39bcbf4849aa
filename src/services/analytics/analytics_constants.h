/*
 * Holds strings for analytics events, and the table of watch counts that have events of their own.
 * `AnalyticsEventManager` passes the event names on unchanged, so editing one makes a different
 * event in the reports. Being `inline constexpr`, they can be included by many source files and
 * still be one object each.
 */
#pragma once

namespace AppSystems {

/// The names of the events.
namespace AnalyticsConstants {
inline constexpr char Tutorial[] = "tutorial";
inline constexpr char TutorialFinish[] = "tutorial_finish";
inline constexpr char SoftTutorial[] = "soft_tutorial";
inline constexpr char CardGet[] = "card_get";
inline constexpr char CharacterUpgrade[] = "character_upgrade";
inline constexpr char SessionStart[] = "session_start";
inline constexpr char RewardedShow[] = "rv_show";
inline constexpr char RewardedClick[] = "rv_click";
inline constexpr char RewardedStart[] = "rv_start";
inline constexpr char RewardedFinish[] = "rv_finish";
// Sent by `TrackRewardedAdSuccessNoAds`, which, unlike the method that sends `rv_finish`, checks
// no milestone.
inline constexpr char RewardedGet[] = "rewarded_get";
inline constexpr char RewardedError[] = "rv_error";
inline constexpr char Level[] = "level";
inline constexpr char LevelStep[] = "level_step";
inline constexpr char CurrencyGet[] = "currencyget";
inline constexpr char CurrencySpend[] = "currencyspend";
inline constexpr char Quest[] = "quest";
inline constexpr char Offer[] = "offer";
inline constexpr char Purchase[] = "af_purchase";
inline constexpr char UniquePurchasingUser[] = "unique_pu";
inline constexpr char Test[] = "test";

/// The events for having watched `Count` ads: one at any time, and one within the first day of play.
struct RewardedMilestone {
    // Compared for equality, so 10 matches but 11 does not, and each row needs a count of its own:
    // the search stops at the first match.
    int Count;
    const char* Event;
    // Sent before `Event`, and only while total play time is under 24 hours.
    const char* FirstDayEvent;
};
inline constexpr RewardedMilestone RewardedMilestones[] = {
    {10, "Rewarded_10", "rv_10d0"}, {20, "Rewarded_20", "rv_20d0"}, {30, "Rewarded_30", "rv_30d0"}};
} // namespace AnalyticsConstants

namespace LevelProgressConstants {
inline constexpr char Truck[] = "Truck";
inline constexpr char Ship[] = "Ship";
inline constexpr char Cook[] = "Cook";
inline constexpr char Carrier[] = "Carrier";
inline constexpr char ProductionPoint[] = "ProductionPoint";
} // namespace LevelProgressConstants

namespace OfferStatusConstants {
inline constexpr char Show[] = "show";
inline constexpr char Click[] = "click";
inline constexpr char Purch[] = "purch";
} // namespace OfferStatusConstants

namespace QuestStatusConstants {
inline constexpr char Available[] = "available";
inline constexpr char Start[] = "start";
inline constexpr char Complete[] = "complete";
inline constexpr char Finish[] = "finish";
} // namespace QuestStatusConstants

namespace QuestTypeConstants {
inline constexpr char Main[] = "main";
inline constexpr char Daily[] = "daily";
} // namespace QuestTypeConstants

} // namespace AppSystems

#pragma once

#include "analytics/analytics_type.h"

// The fixed names of events, user properties and counters. Dashboards and stored data depend on their values.
namespace AnalyticsBase::Constants {

inline constexpr ANALYTICS_TYPE DEFAULT_ANALYTICS_TYPE =
    ANALYTICS_TYPE::SKELLAN | ANALYTICS_TYPE::SOCIAL | ANALYTICS_TYPE::APP_ANALYTICS;
// Levels up to this one have events of their own.
inline constexpr int MAX_FUNNEL_LEVEL = 5;

inline constexpr char SESSION_EVENT[] = "session";
inline constexpr char AGREED_AD_TARGETING[] = "agreed_ad_targeting";
inline constexpr char AGREED_TOS[] = "agreed_tos";
inline constexpr char ACCOUNT_DELETION[] = "account_deletion";
inline constexpr char ENTER_LEVEL[] = "enter_level";
inline constexpr char CLEARED_LEVEL[] = "cleared_level";
inline constexpr char VID[] = "vid";
inline constexpr char IV[] = "iv";
inline constexpr char V[] = "v";

// The keys of the counting action events.
namespace AEO_Events {
inline constexpr char FIRSTDAY_PLAY_TIME[] = "AEO_SKAN";
inline constexpr char PLAY_TIME[] = "AEO_PTIME";
inline constexpr char SESSION[] = "AEO_SESS";
inline constexpr char CLEAR_LEVEL[] = "AEO_LEVEL";
inline constexpr char CONTINUE[] = "AEO_CONT";
inline constexpr char INTERSTITIAL[] = "AEO_INADS";
inline constexpr char VIDEO[] = "AEO_RVADS";
inline constexpr char GAIN_COIN_PRICE[] = "AEO_GETC";
inline constexpr char USE_COIN_PRICE[] = "AEO_USEC";
}  // namespace AEO_Events

// Their first-day companions.
namespace AEO_CV30_Events {
inline constexpr char PLAY_TIME[] = "AEO_PTIME_CV30";
inline constexpr char SESSION[] = "AEO_SESS_CV30";
inline constexpr char CLEAR_LEVEL[] = "AEO_LEVEL_CV30";
inline constexpr char CONTINUE[] = "AEO_CONT_CV30";
inline constexpr char INTERSTITIAL[] = "AEO_INADS_CV30";
inline constexpr char VIDEO[] = "AEO_RVADS_CV30";
inline constexpr char GAIN_COIN_PRICE[] = "AEO_GETC_CV30";
inline constexpr char USE_COIN_PRICE[] = "AEO_USEC_CV30";
}  // namespace AEO_CV30_Events

// The wallet's movements.
namespace IAP_Events {
inline constexpr char USE[] = "Marrowby_Use";
inline constexpr char EARN[] = "Marrowby_Earn";
}  // namespace IAP_Events

}  // namespace AnalyticsBase::Constants

namespace AEO_Events = AnalyticsBase::Constants::AEO_Events;

#pragma once

#include "engine/base/event.h"
#include "engine/time/date_time.h"
#include "platform/tasks/async_utility.h"

// Who and what this device is: its ids, its installation, its user level and its session statistics.
namespace Kestrova::Profile {

// A step of the platform's start-up.
Task<> Init(Progress progress = {});

// The user level: switches that the control center sets for developers and testers

inline constexpr int SUPERUSER = 0x40000000;
inline constexpr int LOG_LOCAL = 0x20000000;
inline constexpr int LOG_REMOTE = 0x10000000;
inline constexpr int ENABLE_CHEAT = 0x08000000;
inline constexpr int AD_TEST = 0x04000000;
inline constexpr int DUMMY_AD = 0x01000000;
inline constexpr int ECHO_INPUT = 0x00800000;
// No ads.
inline constexpr int BIG_MOUTH = 0x00400000;
// A field that holds the ad frequency in quarters.
inline constexpr int AD_FREQ = 0xF00;
inline constexpr int F_QUARTER = 1, F_HALF = 2, F_ONE = 4, F_TWO = 8, F_THREE = 12;
inline constexpr int DEFAULT_USER_LV = F_ONE << 8;

inline Event<> OnCompleteSetUserLv;

int UserLv();
// What start-up will load, for those who ask ahead of it.
int StoredUserLv();
// 0 or less gives the default.
void SetUserLv(int lv);
inline bool IsSuperUser() { return UserLv() & SUPERUSER; }
inline bool IsLogLocal() { return UserLv() & LOG_LOCAL; }
inline bool IsLogRemote() { return UserLv() & LOG_REMOTE; }
inline bool IsEnableCheat() { return UserLv() & ENABLE_CHEAT; }
inline bool IsAdTest() { return UserLv() & AD_TEST; }
inline bool IsDummyAD() { return UserLv() & DUMMY_AD; }
inline bool IsEchoInput() { return UserLv() & ECHO_INPUT; }
inline bool IsBigMouth() { return UserLv() & BIG_MOUTH; }
float AdFrequency();
std::string ToString();

inline Event<> OnSetEduUserCode;
const std::string& EduUserCode();
inline bool IsEduUser() { return !EduUserCode().empty(); }
void AuthorizeEduUser(std::string userCode);

// Ids

// Generated once for this installation.
const std::string& UUID();
// The vendor id: 32 hexadecimal digits.
const std::string& VID();

// Installation

// What "OnAppVersionChanged" carries to every scene object on the first run after an update.
struct VersionChange {
    std::string oldVersion, newVersion;
};

const std::string& InstallVersion();
std::string CurrentVersion();
// The version of the run before this one.
const std::string& OldVersion();
inline bool IsVersionChanged() { return OldVersion() != CurrentVersion(); }
void CheckCurrentVersion();

// The name of the level data set.
inline Event<> OnSetPrefix;
const std::string& Prefix();
inline const std::string& GetPrefix() { return Prefix(); }
void SetPrefix(std::string prefix);
std::string InstallPrefix();

// In local time, by the zone's rules on the install day.
DateTime InstallTime();
// The same moment in UTC, which also keeps apart the two passes of the hour that autumn repeats.
DateTime InstallUtc();
void SetInstallTime(DateTime localTime);
// In UTC, escaped for a query: "2024-05-06+07%3a08%3a09+GMT".
std::string InstallTimeStr();
int16_t DaysAfterInstall();

// Sessions, in seconds of game time; days are those of UTC

float ElapseTime();
void UpdateSessionStartTime();
float DailySessionTime();
int DailySessionCount();
void SetDailySessionCount(int count);
// Includes the running session.
float AccumSessionTime();
void SetAccumSessionTime(float seconds);
int AccumSessionCount();
void SetAccumSessionCount(int count);
bool IsServerReportDate();
std::string LastStageName();
void SetLastStageName(std::string_view name);

// Where the player came from

std::string Campaign();
void SetCampaign(std::string_view campaign);
std::string AFSiteID();
void SetAFSiteID(std::string_view siteId);
std::string MediaSource();
void SetMediaSource(std::string_view source);
std::string AFKeywords();
void SetAFKeywords(std::string_view keywords);

// Performance

// In megabytes.
float UsedMemory();
// The mean of the last 120 samples.
float FPS();
void UpdateFPSHistory(float fps);

}  // namespace Kestrova::Profile

namespace Profile = Kestrova::Profile;

/*
 * Keeps what is known about the player and this installation: the user level whose bits switch
 * features, ids, versions, the install time and the play time counters. Most values live in the
 * preferences behind Saved, while ids and versions are read once and then held for the run. Init
 * applies the stored level, checks for a new version and starts the session clocks, and
 * PlatformContext restarts the session on each return. Several getters also write: they fill in
 * missing values or move a day's counter on.
 */
#include "platform/profile.h"

#include <numeric>

#include "device/app_info.h"
#include "engine/io/http.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "platform/util/circular_quene.h"
#include "platform/util/encoding.h"
#include "platform/util/safe_convert_util.h"
#include "platform/util/saved_value.h"

namespace Kestrova::Profile {
namespace {

constexpr char kUserLvKey[] = "Profile.userLv";
constexpr char kCurrentVersionKey[] = "CurrentVersion";
constexpr char kInstallTimeFormat[] = "yyyy-MM-dd HH:mm:ss 'GMT'";

namespace Saved {
using Text = SavedValue<std::string>;
constexpr Text uuid{"UUID"};
constexpr Text installVersion{"InstallVersion"};
constexpr Text installPrefix{"InstallPrefix"};
constexpr Text installTime{"InstallTime"};
constexpr Text lastStage{"ZFATT.LastStage"};
constexpr Text dailySessionDate{"DailySessionDate"};
constexpr SavedValue<float> dailySessionTime{"DailySessionTime"};
constexpr Text dailySessionCountDate{"DailySessionCountDate"};
constexpr SavedValue<int> dailySessionCount{"DailySessionCount"};
constexpr SavedValue<float> accumSessionTime{"AccumSessionTime"};
constexpr SavedValue<int> accumSessionCount{"AccumSessionCount"};
constexpr Text reportTime{"UserStaticsReportTime"};
constexpr Text campaign{"Campaign"};
constexpr Text afSiteId{"AFSiteID"};
constexpr Text mediaSource{"MediaSource"};
constexpr Text afKeywords{"AFKeywords"};
}  // namespace Saved

int userLv = DEFAULT_USER_LV;
std::string eduUserCode;
std::string prefix;
// The install moment in UTC, from which the local time is read by the rules of its own day.
std::optional<DateTime> installUtc;
double sessionStartTime = 0;
// Up to when today's play time has been counted.
double extraDailySessionTime = 0;
CircularQuene<float> fpsHistory(120);

float GetFloat4Bit(int value) { return value * 0.25f; }

// An empty text counts as missing. The first fresh value is stored, and later ones are ignored.
std::string StoredOr(const Saved::Text& saved, const std::string& fresh) {
    if (saved.Get().empty()) saved.Set(fresh);
    return saved.Get();
}

std::optional<DateTime> StoredInstallTime() {
    // The text was escaped by InstallTimeStr, so it is unescaped before parsing. If it cannot be
    // read, InstallUtc starts over from the present.
    const std::string text = Http::UnescapeQuery(Saved::installTime.Get());
    if (text.empty()) return std::nullopt;
    if (const auto utc = DateTime::Parse(text, kInstallTimeFormat)) return utc;
    Debugger::Error("Profile.InstallTime parse Error : {}", text);
    return std::nullopt;
}

// Saved at once.
void KeepInstallTime(DateTime utc) {
    // Must be set before InstallTimeStr is called below. That reads InstallUtc, which with nothing
    // set or stored would come back here without end.
    installUtc = utc;
    Debugger::Log("Profile.InstallTime is set to {}", Clock::ToLocal(utc).Format(SafeConvertUtil::GENERAL_FORMAT));
    Saved::installTime.Set(InstallTimeStr());
}

// Moves the stored date on to today, and tells whether it had to. Saved with the value that follows.
bool BeginsNewDay(const Saved::Text& date) {
    // Days change at midnight UTC, whatever the player's time zone.
    const std::string today = Clock::UtcNow().Format("yyyy-MM-dd");
    if (date.Get() == today) return false;
    Prefs::SetString(date.key, today);
    return true;
}

}  // namespace

Task<> Init(Progress progress) {
    // The level comes first because it decides whether the lines that follow are logged locally.
    // Without a stored level this stores the default.
    SetUserLv(StoredUserLv());
    CheckCurrentVersion();
    UpdateSessionStartTime();
    // Time before this point is not added to today's play time.
    extraDailySessionTime = Time::Now();
    CallIfSet(progress, 1.f);
    co_return;
}

int UserLv() { return userLv; }

int StoredUserLv() { return Prefs::GetInt(kUserLvKey, userLv); }

void SetUserLv(int lv) {
    // Zero and negative levels are replaced by the default, and it is the default that gets
    // stored.
    if (lv <= 0) {
        Debugger::Error("Profile.SetUserLv out of range set to default : {}", lv);
        lv = DEFAULT_USER_LV;
    }
    userLv = lv;
    Prefs::SetInt(kUserLvKey, lv);
    // Switched before the line below, which thus already obeys the new level.
    Debugger::SetEnableLocalLog(IsLogLocal());
    Debugger::Log("Profile.SetUserLv: {}  {}", lv, ToString());
    OnCompleteSetUserLv.Raise();
}

// The frequency sits in the level from bit 8 upwards, in quarters: masked bits of 0x600 shift down
// to 6, which gives 1.5.
float AdFrequency() { return GetFloat4Bit((userLv & AD_FREQ) >> 8); }

std::string ToString() {
    return fmt::format("SU({}) LL({}) LR({}) EC({}) AT({}) DA({}) EI({}) FQ({:g})", BoolText(IsSuperUser()),
                       BoolText(IsLogLocal()), BoolText(IsLogRemote()), BoolText(IsEnableCheat()), BoolText(IsAdTest()),
                       BoolText(IsDummyAD()), BoolText(IsEchoInput()), AdFrequency());
}

const std::string& EduUserCode() { return eduUserCode; }

// An empty code is refused and leaves an earlier one in force. The event carries no code, so it is
// raised after the new one is in place.
void AuthorizeEduUser(std::string userCode) {
    if (userCode.empty()) return Debugger::Warning("Profile.AuthorizeEduUser::Null or Empty userCode");
    eduUserCode = std::move(userCode);
    OnSetEduUserCode.Raise();
}

const std::string& UUID() {
    static const std::string uuid = StoredOr(Saved::uuid, Encoding::NewGuid() + "_GUID");
    return uuid;
}

const std::string& VID() {
    // Not a static's initialiser: what it logs may come back here through the crash reporter.
    static std::optional<std::string> vid;
    if (!vid) {
        vid = NativeInterface::VendorIdentifier();
        if (vid->empty()) Debugger::Warning("Profile.VID not found");
    }
    return *vid;
}

const std::string& InstallVersion() {
    // The version of the first run that asks is stored and outlives updates.
    static const std::string version = StoredOr(Saved::installVersion, CurrentVersion());
    return version;
}

std::string CurrentVersion() { return device::AppInfo::kVersion; }

// The first call must come before CheckCurrentVersion stores the new version; after that the old
// one is held for the whole run. Without a stored version the install version stands in, so a
// fresh install does not look like an update.
const std::string& OldVersion() {
    static const std::string version = Prefs::GetString(kCurrentVersionKey, InstallVersion());
    return version;
}

void CheckCurrentVersion() {
    if (IsVersionChanged()) {
        Debugger::Log("Profile.OnAppVersionChanged {} => {}", OldVersion(), CurrentVersion());
        Platform::BroadcastMessage("OnAppVersionChanged", VersionChange{OldVersion(), CurrentVersion()});
    }
    // Written after the comparison, so the change is announced in one run and not again in the
    // next.
    Prefs::SetString(kCurrentVersionKey, CurrentVersion());
}

const std::string& Prefix() { return prefix; }

void SetPrefix(std::string newPrefix) {
    prefix = std::move(newPrefix);
    OnSetPrefix.Raise();
}

// Follows the prefix while the installed version runs and is frozen by the first update. Installed
// as 1.0 with prefix A, the game still answers A in 1.1 with prefix B.
std::string InstallPrefix() {
    if (CurrentVersion() == InstallVersion()) Saved::installPrefix.Set(prefix);
    return Saved::installPrefix.Get(prefix);
}

// Takes the moment in memory, then the stored one, and failing both makes now the install time and
// stores it.
DateTime InstallUtc() {
    if (!installUtc) installUtc = StoredInstallTime();
    if (!installUtc) KeepInstallTime(Clock::UtcNow());
    return *installUtc;
}

DateTime InstallTime() { return Clock::ToLocal(InstallUtc()); }

void SetInstallTime(DateTime localTime) { KeepInstallTime(Clock::ToUniversal(localTime)); }

std::string InstallTimeStr() { return Http::EscapeQuery(InstallUtc().Format(kInstallTimeFormat)); }

int16_t DaysAfterInstall() {
    const DateTime installDay = InstallUtc().Date();
    // Counts from midnight UTC of the install day: installed at 23:50 and asked at 00:10, it is
    // 1.007 days, cut to 1. The clamp precedes the cast, as a number beyond 16 bits must not be
    // converted.
    return static_cast<int16_t>(std::clamp<double>(TotalDays(Clock::UtcNow() - installDay), INT16_MIN, INT16_MAX));
}

float ElapseTime() { return static_cast<float>(Time::Now() - sessionStartTime); }

void UpdateSessionStartTime() { sessionStartTime = Time::Now(); }

float DailySessionTime() {
    const bool startsOver = BeginsNewDay(Saved::dailySessionDate) || !Saved::dailySessionTime.Exists();
    // The mark moves to now on each call, so no second is added twice. With 100 stored, the mark
    // at 50 and the clock at 80, the total becomes 130. On a new day the total starts from the
    // running session instead, and the mark still moves.
    const auto uncounted = static_cast<float>(Time::Now() - std::exchange(extraDailySessionTime, Time::Now()));
    const float total = startsOver ? ElapseTime() : Saved::dailySessionTime.Get() + uncounted;
    Saved::dailySessionTime.Set(total);
    return total;
}

int DailySessionCount() {
    // The day's first call resets the count but does not count a session; that is left to the
    // caller.
    if (BeginsNewDay(Saved::dailySessionCountDate)) SetDailySessionCount(0);
    return Saved::dailySessionCount.Get();
}

void SetDailySessionCount(int count) { Saved::dailySessionCount.Set(count); }
// Adds the running session without storing it. Whoever stores the result must restart the session
// as well, or the same seconds are added again.
float AccumSessionTime() { return Saved::accumSessionTime.Get() + ElapseTime(); }
void SetAccumSessionTime(float seconds) { Saved::accumSessionTime.Set(seconds); }
int AccumSessionCount() { return Saved::accumSessionCount.Get(); }
void SetAccumSessionCount(int count) { Saved::accumSessionCount.Set(count); }

bool IsServerReportDate() {
    // Without a stored time, or with one that cannot be read, a report is due.
    if (!Saved::reportTime.Exists()) return true;
    const std::string text = Saved::reportTime.Get();
    if (const auto due = SafeConvertUtil::ParseFreeForm(text)) return Clock::Now() > *due;
    Debugger::Error("Profile.IsServerReportDate DateTime Parse error{}, error message : not a date", text);
    return true;
}

std::string LastStageName() { return Saved::lastStage.Get("initial"); }
void SetLastStageName(std::string_view name) { Saved::lastStage.Set(name); }

std::string Campaign() { return Saved::campaign.Get(); }
void SetCampaign(std::string_view campaign) { Saved::campaign.Set(campaign); }
std::string AFSiteID() { return Saved::afSiteId.Get(); }
void SetAFSiteID(std::string_view siteId) { Saved::afSiteId.Set(siteId); }
std::string MediaSource() { return Saved::mediaSource.Get(); }
void SetMediaSource(std::string_view source) { Saved::mediaSource.Set(source); }
std::string AFKeywords() { return Saved::afKeywords.Get(); }
void SetAFKeywords(std::string_view keywords) { Saved::afKeywords.Set(keywords); }

float UsedMemory() { return NativeInterface::GetUsedMemoryByMegabytes(); }

float FPS() {
    // Zero until the first sample, which also avoids dividing by zero.
    return fpsHistory.empty() ? 0 : std::accumulate(fpsHistory.begin(), fpsHistory.end(), 0.f) / fpsHistory.Count();
}

void UpdateFPSHistory(float fps) { fpsHistory.Add(fps); }

}  // namespace Kestrova::Profile

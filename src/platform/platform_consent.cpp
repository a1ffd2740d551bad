// The player's two consent answers, and who must give them.
#include "device/consent/countries.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "platform/util/safe_convert_util.h"

namespace Kestrova::Platform {
namespace {

// Older versions stored their agreement as 1 under these.
constexpr std::array CONSENT_DEPRECATED{"GDPR_Agreed", "KS_TermsAgree"};
constexpr char TARGETING_ADS_AGREED_TIME_KEY[] = "targeting_ads_agreed_time";

// The keys under which the answers are stored. Every type other than TOS_Agreed falls to the
// second key, so a new consent type needs a case of its own here.
const char* KeyOf(CONSENT type) { return type == CONSENT::TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed"; }

void Trace(std::string_view subject, bool value) {
    Console::Info(fmt::format("Kestrova.GDPR.Promotion.GDPRAgreeAdvertisement::{}{}", subject, BoolText(value)));
}

// One of the old keys is enough for an agreement. If only one holds 1, the count is 1 of 2, so
// "yes" is stored and both keys become 1; on the next call the count is 2 and the answer is "yes",
// and nothing is written.
void AdoptDeprecatedAgreement() {
    const auto agreed = std::ranges::count_if(CONSENT_DEPRECATED, [](auto key) { return Prefs::GetInt(key) == 1; });
    // This runs for every logged line, so it must not save when nothing would change.
    const bool isAdopted = agreed == std::ssize(CONSENT_DEPRECATED) && GetConsentAgree(CONSENT::TOS_Agreed);
    if (agreed == 0 || isAdopted) return;

    Prefs::SetString(KeyOf(CONSENT::TOS_Agreed), "yes");
    for (const char* key : CONSENT_DEPRECATED) Prefs::SetInt(key, 1);
    Prefs::Save();
}

// Keeps the time of the first agreement: a repeated yes leaves it alone, and a no deletes it, so
// that a later yes gets a new time. The caller saves.
void RecordTargetingAdsAgreedTime(bool isAgree) {
    if (!isAgree)
        Prefs::DeleteKey(TARGETING_ADS_AGREED_TIME_KEY);
    else if (!Prefs::HasKey(TARGETING_ADS_AGREED_TIME_KEY))
        Prefs::SetString(TARGETING_ADS_AGREED_TIME_KEY, Clock::Now().Format(SafeConvertUtil::GENERAL_FORMAT));
}

void NotifyConsent(CONSENT type, bool isAgree) {
    for (const auto& entry : OnChangeConsentAgree.Snapshot()) entry.callback(type, isAgree);
}

bool TracedTOSAgreed() {
    const bool isAgree = IsTOSAgreed();
    Trace("IsTOSAgreed: ", isAgree);
    return isAgree;
}

bool TracedTargetingAdsAgreed() {
    const bool isAgree = IsTargetingAdsAgreed();
    Trace("IsTargetingAdsAgreed: ", isAgree);
    return isAgree;
}

}  // namespace

// Just the exact text "yes" is an agreement.
bool GetConsentAgree(CONSENT type) { return Prefs::GetString(KeyOf(type)) == "yes"; }

// The answer and its time are stored before the listeners are called, so a listener that reads
// them back finds the new state. Listeners are also called when the answer is the same as before.
void SetConsentAgree(CONSENT type, bool isAgree) {
    Prefs::SetString(KeyOf(type), isAgree ? "yes" : "no");
    if (type == CONSENT::Targeting_Ads_Agreed) RecordTargetingAdsAgreedTime(isAgree);
    Prefs::Save();
    Trace("GDPRAgree : ", isAgree);
    NotifyConsent(type, isAgree);
}

bool IsTOSAgreed() {
    AdoptDeprecatedAgreement();
    return GetConsentAgree(CONSENT::TOS_Agreed);
}

// Asks whether an answer is stored, not which: a "no" counts as well, and so does the one that
// ResetConsent leaves behind.
bool IsShownTargetingAdsAgreed() { return Prefs::HasKey(KeyOf(CONSENT::Targeting_Ads_Agreed)); }

std::string GetTargetingAdsAgreedTime() { return Prefs::GetString(TARGETING_ADS_AGREED_TIME_KEY); }

void SetATTAgree(bool isAgree) {
    Console::Info(fmt::format("Kestrova.Promotion.ATTAgree : {}", BoolText(isAgree)));
    ATTAgree.Raise(isAgree);
}

void ResetConsent() {
    // The old keys have to go first. If they stayed at 1, the next IsTOSAgreed would adopt them
    // and turn the "no" back into "yes".
    for (const char* key : CONSENT_DEPRECATED) Prefs::DeleteKey(key);
    SetConsentAgree(CONSENT::TOS_Agreed, false);
    SetConsentAgree(CONSENT::Targeting_Ads_Agreed, false);
}

bool IsNeedTargetingAdsAgree(std::optional<std::string_view> cc) {
    const std::string country = cc ? std::string(*cc) : NativeInterface::GetCurrentLocaleID();
    return device::IsConsentCountry(country);
}

bool IsConsentMissing() { return IsNeedTargetingAdsAgree() && !IsTOSAgreed(); }

Task<> InitConsentAsync(Progress progress) {
    const Progress firstHalf = ProgressOfStep(progress, 0, 2);
    co_await InvokeOnChangeConsentAgreeAsync(CONSENT::TOS_Agreed, TracedTOSAgreed(), firstHalf);
    // Where the player need not be asked, listeners hear nothing about targeting ads at start-up,
    // not even a no.
    if (IsNeedTargetingAdsAgree())
        co_await InvokeOnChangeConsentAgreeAsync(CONSENT::Targeting_Ads_Agreed, TracedTargetingAdsAgreed(), progress);
    CallIfSet(progress, 1.f);
}

// The same replay for callers that cannot wait: all listeners have been called when it returns.
void InitConsent() {
    NotifyConsent(CONSENT::TOS_Agreed, TracedTOSAgreed());
    if (IsNeedTargetingAdsAgree()) NotifyConsent(CONSENT::Targeting_Ads_Agreed, TracedTargetingAdsAgreed());
}

Task<> InvokeOnChangeConsentAgreeAsync(CONSENT type, bool isAgree, Progress progress) {
    // The lambdas hold copies of the entries, the answer and the progress, because this function
    // is no coroutine and its locals are gone once it has returned the task.
    const auto entries = OnChangeConsentAgree.Snapshot();
    const int count = static_cast<int>(entries.size());
    return AsyncUtility::RunActions("InvokeOnChangeConsentAgreeAsync", count, [=](int i) {
        Debugger::Verbose("RunActions: Platform.InvokeOnChangeConsentAgreeAsync: Called {0}: {1}", i, entries[i].name);
        return AsyncUtility::AsTask([=, entry = entries[i]] {
            entry.callback(type, isAgree);
            ProgressOfStep(progress, i, count)(1);
        });
    });
}

}  // namespace Kestrova::Platform

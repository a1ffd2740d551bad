#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/param.h"
#include "platform/tasks/async_utility.h"
#include "platform/util/callback_list.h"

// The platform's start-up and the little state that all subsystems share.
namespace Kestrova::Platform {

// Start-up

// Six steps in turn: calendar, stored consent, InitBAAS, module contexts, profile, OnCompleteInitialize.
Task<> InitAsync(Progress progress = {});
bool IsInitialized();
// Nothing needs doing ahead of InitAsync.
inline void Init() {}

// Time to start the backend.
inline Event<> InitBAAS;
// Each is awaited before the next is called.
inline CallbackList<Task<>(Progress)> OnCompleteInitialize;
Task<> InvokeOnCompleteInitializeAsync(Progress progress = {});
// Starts them all without waiting.
void InvokeOnCompleteInitialize();

// Consent

enum class CONSENT { TOS_Agreed, Targeting_Ads_Agreed };

// Hears every new answer, and the stored ones at start-up.
inline CallbackList<void(CONSENT type, bool isAgree)> OnChangeConsentAgree;
inline Event<bool> ATTAgree;

bool GetConsentAgree(CONSENT type);
void SetConsentAgree(CONSENT type, bool isAgree);
// Also honours an agreement stored by older versions.
bool IsTOSAgreed();
inline void SetIsTOSAgreed(bool isAgree) { SetConsentAgree(CONSENT::TOS_Agreed, isAgree); }
inline bool IsTargetingAdsAgreed() { return GetConsentAgree(CONSENT::Targeting_Ads_Agreed); }
inline void SetIsTargetingAdsAgreed(bool isAgree) { SetConsentAgree(CONSENT::Targeting_Ads_Agreed, isAgree); }
bool IsShownTargetingAdsAgreed();
std::string GetTargetingAdsAgreedTime();
void SetATTAgree(bool isAgree);
// Withdraws both answers, those of older versions included.
void ResetConsent();

// Whether players of that country, by default the device's, must be asked.
bool IsNeedTargetingAdsAgree(std::optional<std::string_view> cc = {});
inline bool IsEU(std::optional<std::string_view> cc = {}) { return IsNeedTargetingAdsAgree(cc); }
// The player must be asked and has not agreed to the terms: nothing about them may be sent. Safe from any thread.
bool IsConsentMissing();

// Replay the stored answers.
Task<> InitConsentAsync(Progress progress = {});
void InitConsent();
Task<> InvokeOnChangeConsentAgreeAsync(CONSENT type, bool isAgree, Progress progress = {});

// Leaving and coming back

// The player came back to the game, other than from an excursion that set a recover point.
inline Event<> OnEnterFromApplicationPause;
inline void InvokeOnEnterFromApplicationPause() { OnEnterFromApplicationPause.Raise(); }
// Called just before the game sends the player elsewhere for a moment.
void SetRecoverPoint(std::string_view name);

// Push permission

inline bool AutoPushPermission = true;
inline Event<> OnShowPushPermission;
inline void ShowPushPermission() { OnShowPushPermission.Raise(); }

// Revenue statistics; setting one saves it

int TotalPurchaseCount();
void SetTotalPurchaseCount(int count);
int TotalPurchaseAmount();
void SetTotalPurchaseAmount(int amount);
float LTV();
void SetLTV(float value);
int IAARewardImp();
void SetIAARewardImp(int impressions);
float IAARevenue();
void SetIAARevenue(float revenue);
float IAARewardRevenue();
void SetIAARewardRevenue(float revenue);

// Utilities

// The callback hears whether the positive button was pressed. While another alert is up, that is false at once.
void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::optional<std::string>& negativeButton = {}, std::function<void(bool)> callback = {});
// To every active scene object.
void BroadcastMessage(std::string_view msg, const Param& param = {});

template <class Callback, class... Arguments>
void SafeCallback(const Callback& func, Arguments&&... arguments) {
    CallIfSet(func, std::forward<Arguments>(arguments)...);
}

}  // namespace Kestrova::Platform

namespace Platform = Kestrova::Platform;

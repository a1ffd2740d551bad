#pragma once

#include "engine/tasks/task.h"

// The consent sequence: the terms of service, the consent form, and the tracking authorization. No step fails; each
// ends at once when it has nothing to ask.
namespace KSConsentHelper {

void Begin(Action callback);
void BeginATT(Action callback);
// The consent form again, to change the choice.
void ShowOptOutAdsSetting(Action callback);

Task<> BeginAsync();
Task<> BeginCmpAsync();
Task<> BeginATTAsync();
Task<> ShowOptOutAdsSettingAsync();
Task<> BeginAllAsync();

}  // namespace KSConsentHelper

// The sequence's earlier entry points, which do nothing now.
namespace KSConsent {

inline void Begin(const Action&) {}
inline void ShowOptOutAdsSetting(const Action&) {}
inline void BeginATT(const Action&) {}

}  // namespace KSConsent

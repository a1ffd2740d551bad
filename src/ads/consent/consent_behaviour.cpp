/*
 * Leads the player through the terms window, the consent form and the iOS tracking prompt, keeping
 * the screen locked during each. Begin and BeginATT share one `callback` and the `windows` list
 * and both end in FinishConsent, so they must not overlap. The form's two coroutines wait for its
 * result under the lock and leave `callback` alone. A rejection in the form is stored and makes
 * CanShowATT refuse, so the form has to come before BeginATT for that to take effect.
 */
#include "ads/consent/consent_behaviour.h"

#include "ads/consent/form/cmp_consent.h"
#include "ads/consent/windows/att_helper.h"
#include "ads/consent/windows/consent_windows.h"
#include "analytics/analytics_helper.h"
#include "device/screen_rotation.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "modules/lock/screen_lock.h"
#include "modules/utility/versions.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "platform/tasks/task_manager.h"
#include "platform/util/prefs_util.h"

using device::ScreenOrientation;
using device::TrackingAuthorization;

namespace {

ScreenOrientation Orientation() { return device::ScreenRotation::Get().Orientation(); }

// Both landscape directions share one template, while portrait has one for each way up:
// "ConsentKR" becomes "ConsentKR_Landscape", "ConsentKR_Portrait" or
// "ConsentKR_PortraitUpsideDown".
std::string ForOrientation(const std::string& resource) {
    if (device::IsLandscape(Orientation())) return resource + "_Landscape";
    return resource + (Orientation() == ScreenOrientation::PortraitUpsideDown ? "_PortraitUpsideDown" : "_Portrait");
}

// Anything but an answer leaves what is stored as it was.
void TakeFormResult(const CmpConsentResult& result, std::string_view step) {
    using enum CmpStatusType;
    const std::string_view status = NameOf(result.status);
    switch (result.status) {
        case Agreed: return Platform::SetIsTargetingAdsAgreed(true);
        // A rejection is recorded twice: as no targeting for the ads, and as the flag that
        // CanShowATT reads.
        case Rejected: Platform::SetIsTargetingAdsAgreed(false); return KSConsentBehaviour::SetIsGdprRejected(true);
        case NoInstance:
        case UpdateError:
        case ShowError: return Debugger::Log("{} :: {} : {}", step, status, result.message);
        case NotRequired:
        case Obtained: return Debugger::Log("{} :: {}", step, status);
        default: return Debugger::Log("{} :: result type {} is not supported type", step, status);
    }
}

}  // namespace

// Looks in the cached handle first, then among the objects in the scene, and builds a new one only
// when both fail.
KSConsentBehaviour& KSConsentBehaviour::Instance() {
    static Handle<KSConsentBehaviour> instance;
    if (instance) return *instance;
    if (const auto found = SceneObject::FindAll<KSConsentBehaviour>(); !found.empty()) {
        instance = found.front();
    } else {
        const Template* canvas = Templates::Find("KSConsent");
        Debugger::Assert(canvas, "KSConsentBehaviour.Instance resource is null");
        // Without the template a bare object takes its place, so the caller still gets an
        // instance.
        instance = (canvas ? canvas->Instantiate() : SceneObject::Create("KSConsent")).GetOrAdd<KSConsentBehaviour>();
    }
    return *instance;
}

const KSConsentSetting& KSConsentBehaviour::Setting() {
    if (!setting) setting = KSConsentSetting::Load();
    return *setting;
}

bool KSConsentBehaviour::IsGdprRejected() { return PrefsUtil::GetBool(IS_GDPR_REJECTED_KEY); }

void KSConsentBehaviour::SetIsGdprRejected(bool isRejected) {
    PrefsUtil::SetBool(IS_GDPR_REJECTED_KEY, isRejected);
    // Saved at once, so that the answer does not depend on a later save.
    Prefs::Save();
}

void KSConsentBehaviour::OnActivated() {
    UpdateUIWithOrientation();
    activated.Raise(*this);
}

void KSConsentBehaviour::UpdateUIWithOrientation() {
    if (!Debugger::Assert(bool(cam), "KSConsentBehaviour.UpdateUIWithOrientation scaler is null")) return;
    Vec2 reference = Camera::kDesignSize;
    if (Orientation() == ScreenOrientation::LandscapeLeft) std::swap(reference.x, reference.y);
    cam->minimumWidth = reference.x;
    // The orthographic size is half the visible height: a reference height of 1280 gives 640.
    cam->orthographicSize = reference.y / 2;
}

void KSConsentBehaviour::Begin(Action onFinished) {
    Core::ScreenLock::Lock();
    callback = std::move(onFinished);
    // Terms already agreed to still end in FinishConsent, so the lock is released and the callback
    // is run. It must be stored before this line.
    if (Platform::IsTOSAgreed()) return FinishConsent();
    Strings::Contains(NativeInterface::GetCurrentLocaleID(), "KR") ? ShowTOSKR() : ShowTOSWorld();
}

void KSConsentBehaviour::ShowTOSKR() { ShowConsentWindow(ForOrientation("ConsentKR"), "ShowTOSKR"); }

void KSConsentBehaviour::ShowTOSEU() { ShowConsentWindow(ForOrientation("ConsentEU"), "ShowTOSEU"); }

// An active child of that name is used again instead of opening a second one. A new object goes
// into `windows`, which is how DestroyWindows finds it.
SceneObject* KSConsentBehaviour::Open(const std::string& resource, std::string_view operation) {
    if (SceneObject* open = Object().Find(resource); open && open->IsActive()) return open;
    const Template* recipe = Templates::Find(resource);
    if (!Debugger::Assert(recipe, fmt::format("KSConsentBehaviour.{} resource is null", operation))) return nullptr;
    return windows.emplace_back(recipe->Instantiate(&Object())).Get();
}

void KSConsentBehaviour::ShowConsentWindow(const std::string& resource, std::string_view operation) {
    SceneObject* object = Open(resource, operation);
    auto* window = object ? object->Get<ConsentWindow>() : nullptr;
    // With no window there is nothing the player could answer, so the step ends here and the
    // screen does not stay locked.
    if (!window) return FinishConsent();
    window->Initialize(Setting());
    // Open may return a window that is already subscribed; without the clearing, one answer would
    // run FinishConsent twice.
    window->Finished().Clear();
    window->Finished().Subscribe(*this, [this] { FinishConsent(); });
    window->Show();
}

void KSConsentBehaviour::FinishConsent() {
    Core::ScreenLock::Unlock();
    DestroyWindows();
    // Comes last, so the callback finds the screen unlocked and the old windows gone, and may
    // begin the next step.
    if (callback) TaskManager::ExecuteOnMainThread(callback);
}

void KSConsentBehaviour::DestroyWindows() {
    // The list is emptied before the loop, so a window opened meanwhile goes into a fresh one.
    for (const auto& window : std::exchange(windows, {})) {
        if (!window) continue;
        // Switched off before it is destroyed, because Open takes an active child of the same name
        // for a window in use.
        window->SetActive(false);
        window->Destroy();
    }
}

Task<> KSConsentBehaviour::BeginCmp() {
    Core::ScreenLock::Lock();
    TakeFormResult(co_await CmpConsentHelper::ShowConsent(), "BeginCmp");
    Core::ScreenLock::Unlock();
}

Task<> KSConsentBehaviour::ShowOptOutAdsSetting(Action onFinished) {
    Core::ScreenLock::Lock();
    TakeFormResult(co_await CmpConsentHelper::ShowConsentAgain(), "ShowOptOutAdsSetting");
    // The answer is already stored here, but the screen is still locked, unlike in FinishConsent,
    // which unlocks first.
    if (onFinished) RunGuarded(onFinished);
    Core::ScreenLock::Unlock();
}

void KSConsentBehaviour::BeginATT(Action onFinished) {
    Core::ScreenLock::Lock();
    callback = std::move(onFinished);
    if (CanShowATT()) return ShowATT();
    Console::Info("ATT.BeginATT::Could not use ATT");
    FinishConsent();
}

bool KSConsentBehaviour::CanShowATT() {
    constexpr char kFirstVersion[] = "14.5";
    if (!ApplicationUtil::IsRuntimeIOS() || IsGdprRejected()) return false;
    TrackingAuthorization& tracking = TrackingAuthorization::Get();
    const std::string version = tracking.SystemVersion();
    Console::Info(
        fmt::format("ATT.Begin : CanShowATT:: currentiOSVersion: {0}, ATTVersion: {1}", version, kFirstVersion));
    // The padding gives short versions their missing parts. "15" becomes "15.0.0" and passes
    // against "14.5.0", while "14" becomes "14.0.0" and is refused.
    if (SemanticVersion(version + ".0.0") < SemanticVersion(kFirstVersion + std::string(".0"))) return false;
    // The status is only logged and does not decide, so a player who has answered before still
    // gets as far as ShowATT.
    Console::Info(
        fmt::format("ATT.Begin : Current authorization status: {0}", tracking.NameOf(tracking.CurrentStatus())));
    return true;
}

ATTHelper* KSConsentBehaviour::OpenATTHelper() {
    const SceneObject* object = Open("ATTHelper", "ShowATT");
    return object ? object->Get<ATTHelper>() : nullptr;
}

void KSConsentBehaviour::ShowATT() {
    ATTHelper* attHelper = OpenATTHelper();
    if (!attHelper) return FinishConsent();
    // Subscribed before Begin, so an early answer is not missed. The handler moves to the main
    // thread and is tied to this object, since the step may be gone by then.
    authorization = TrackingAuthorization::Get().answered.Subscribe([this](TrackingAuthorization::Status status) {
        TaskManager::ExecuteOnMainThread(WhileAlive(*this, [this, status] { OnAuthorizationRequestDone(status); }));
    });
    attHelper->Begin();
}

void KSConsentBehaviour::ShowATTPrePrompt() {
    if (ATTHelper* attHelper = OpenATTHelper()) attHelper->ShowPrePrompt();
}

void KSConsentBehaviour::OnAuthorizationRequestDone(TrackingAuthorization::Status status) {
    // Ended first, so a further answer cannot finish the step a second time.
    authorization.End();
    AnalyticsHelper::LogEvent("att_agree", {Strings::ToLower(TrackingAuthorization::NameOf(status))});
    // Any status other than AUTHORIZED is stored as no agreement.
    Platform::SetATTAgree(status == TrackingAuthorization::Status::AUTHORIZED);
    FinishConsent();
}

void KSConsentBehaviour::ShowWindow(WindowType type) {
    // Clears the open windows first, so Open builds a new one even for the type already showing.
    DestroyWindows();
    switch (type) {
        case WindowType::ConsentKR: return ShowTOSKR();
        case WindowType::ConsentEU:
        case WindowType::ConsentWorld: return ShowTOSWorld();
        case WindowType::TargetingAds: return ShowTargetingAds();
        case WindowType::ATT: return ShowATTPrePrompt();
    }
    // Reached only by a value outside the enum, since each case returns.
    Debugger::Error("KSConsentBehaviour.ShowWindow type {} is out of range", static_cast<int>(type));
}

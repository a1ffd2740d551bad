#pragma once

#include "ads/consent/consent_setting.h"
#include "device/consent/tracking_authorization.h"
#include "engine/scene/camera.h"
#include "modules/lock/indicator_with_message.h"

class ATTHelper;

// Runs the steps of the consent sequence, each under the screen lock, and holds their windows. The answers go to the
// platform's consent state. The game calls it through KSConsentHelper.
class KSConsentBehaviour final : public Component {
public:
    enum class WindowType { ConsentKR, ConsentEU, ConsentWorld, TargetingAds, ATT };

    static constexpr char IS_GDPR_REJECTED_KEY[] = "KSCONSENT_IS_GDPR_REJECTED";
    // Its windows take input above the lock.
    static constexpr float kDepth = IndicatorWithMessage::kDepth + 1;

    // The one in the scene, or a new one from the template "KSConsent".
    static KSConsentBehaviour& Instance();
    const KSConsentSetting& Setting();

    // Set for good once the consent form has been declined.
    static bool IsGdprRejected();
    static void SetIsGdprRejected(bool isRejected);

    // The terms of service, unless they have been agreed to.
    void Begin(Action onFinished);
    // The consent form: where its library wants it, and at the player's wish. These may outlast the behaviour's scene.
    static Task<> BeginCmp();
    static Task<> ShowOptOutAdsSetting(Action onFinished);
    // The tracking authorization, on iOS.
    void BeginATT(Action onFinished);
    static bool CanShowATT();
    void FinishConsent();

    // For the cheat pad: any window, in place of those that are open. Its tab follows these two events.
    void ShowWindow(WindowType type);
    static inline Event<KSConsentBehaviour&> activated, deactivated;

    Handle<Camera> cam;

protected:
    void OnActivated() override;
    void OnDeactivated() override { deactivated.Raise(*this); }

private:
    void UpdateUIWithOrientation();
    SceneObject* Open(const std::string& resource, std::string_view operation);
    void ShowConsentWindow(const std::string& resource, std::string_view operation);
    void ShowTOSKR();
    void ShowTOSWorld() { ShowConsentWindow("ConsentWorld", "ShowTOSWorld"); }
    void ShowTOSEU();
    void ShowTargetingAds() { ShowConsentWindow("ConsentTargetingAds", "ShowTargetingAds"); }
    ATTHelper* OpenATTHelper();
    void ShowATT();
    void ShowATTPrePrompt();
    void OnAuthorizationRequestDone(device::TrackingAuthorization::Status status);
    void DestroyWindows();

    Action callback;
    std::vector<Handle<SceneObject>> windows;
    std::optional<KSConsentSetting> setting;
    Subscription authorization;
};

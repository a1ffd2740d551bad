/*
 * Sets limited data use on the social SDK and, separately, starts and activates the SDK.
 * BeforeSceneLoad does not initialise anything: its routine polls each frame until the SDK is
 * ready.
 */
#include "services/socialsdk/social_sdk_initializer.h"

#include "device/social/social_network.h"
#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"

namespace SocialSdkInitializer {
namespace {

using device::SocialNetwork;

constexpr char kLimitedDataUseKey[] = "VantorPlatform_FacebookLduFlagEnabled";

Routine EnableLimitedDataUse() {
    SocialNetwork& sdk = SocialNetwork::Get();
    if (!sdk.IsInitialized()) Debugger::Log("SocialSdkInitializer: waiting for the SDK");
    while (!sdk.IsInitialized()) co_await NextFrame{};
    sdk.SetDataProcessingOptions({"LDU"}, 0, 0);
    // Written only after the option is set, so a run that ends during the wait tries again next
    // time.
    Prefs::SetInt(kLimitedDataUseKey, 1);
    Debugger::Log("SocialSdkInitializer: limited data use is on");
}

}  // namespace

void BeforeSceneLoad() {
    if (Prefs::HasKey(kLimitedDataUseKey)) return Debugger::Log("SocialSdkInitializer: limited data use is already on");
    StartRoutine(Owner::App(), EnableLimitedDataUse());
}

void Initialize() {
    SocialNetwork& sdk = SocialNetwork::Get();
    // Already initialised, so only the activation is left to do.
    if (sdk.IsInitialized()) return sdk.ActivateApp();
    sdk.Init([&sdk] { sdk.ActivateApp(); });
}

}  // namespace SocialSdkInitializer

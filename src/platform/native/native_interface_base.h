#pragma once

#include <optional>

#include "engine/base/math.h"
#include "platform/native/native_callbacks.h"

namespace Kestrova::Native {

// What an implementation answers when it has no such id.
inline constexpr char kNoIdentifier[] = "empty";

// Everything that NativeInterface asks of an operating system, each with a harmless default, so that an implementation
// overrides only what its system has.
class NativeInterfaceBase {
public:
    using Text = const std::string&;

    virtual ~NativeInterfaceBase() = default;

    virtual std::string GetCurrentLocaleID() { return "KR"; }
    virtual std::string GetBundleVersion();
    virtual int GetBundleVersionCode() { return 0; }
    virtual std::string GetBundleIdentifier();
    virtual int GetAndroidAPILevel() { return 0; }
    virtual std::string GetWebViewVersion() { return "Unknown"; }
    virtual std::string VendorIdentifier() { return kNoIdentifier; }
    virtual std::string AdvertiserIdentifier() { return kNoIdentifier; }
    virtual float GetUsedMemoryByMegabytes() { return 0; }
    virtual bool IsMusicPlaying() { return false; }
    virtual bool HasCamera() { return true; }

    virtual bool IsCloudAvailable() { return false; }
    virtual bool SaveUserDataToCloud() { return false; }
    virtual bool LoadUserDataFromCloud() { return false; }

    virtual Vec2 GetContentSize() { return {}; }
    virtual Vec2 GetDeviceSize() { return {}; }
    virtual float GetScreenDPI();
    virtual void SetPreferredMinViewSize(float /*width*/, float /*height*/) {}

    virtual bool CanOpenURL(Text /*url*/) { return true; }
    virtual void OpenURL(Text /*url*/) {}
    virtual void ShowWebPage(Text url);
    virtual void OpenStore(Text /*appid*/) {}
    virtual void OpenReviewPage(Text /*appid*/) {}

    virtual void SystemAlert(Text title, Text message, Text positiveButton,
                             const std::optional<std::string>& negativeButton, AlertCallback callback);
    virtual void ShowAlert(Text /*title*/, Text /*message*/, Text /*positiveButton*/, AlertCallback) {}
    virtual void ShowAlert(Text /*title*/, Text /*message*/, Text /*positive*/, Text /*negative*/, AlertCallback) {}
    virtual bool IsAlertPending() { return false; }

    virtual void ShowShare(Text /*title*/, Text /*message*/) {}
    virtual void ShowShare(Text /*title*/, Text /*message*/, ShareCallback) {}
    virtual void ShowShare(Text /*title*/, Text /*message*/, const Texture&, ShareCallback) {}

    virtual void ChoosePhotoAlbum(TextureCallback callback);
    virtual void TakePhoto(int /*width*/, int /*height*/, Text /*fileName*/, PathCallback) {}
    virtual void SelectAlbum(int /*width*/, int /*height*/, Text /*fileName*/, PathCallback) {}

    virtual int HasPermission(Text /*permission*/) { return 0; }
    virtual void GrantPermission(Text /*permission*/, PermissionCallback) {}
};

// For a system that offers nothing.
class DummyExt final : public NativeInterfaceBase {};

}  // namespace Kestrova::Native

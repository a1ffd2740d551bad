#pragma once

#include "platform/native/native_interface_base.h"

namespace Kestrova::Native {

inline constexpr char kDeviceIdKey[] = "DeviceUniqueId";

// Saves the advertising id as the device's id, or a generated one when there is none, and gives it back.
std::string StoreDeviceId(const std::string& advertisingId);

// The native interface over Android and the publisher's plug-in. One answer of each kind can be awaited at a time: a
// second alert is refused, and any other request replaces the one before it.
class AndroidExt final : public NativeInterfaceBase {
public:
    // From the store's service, or "empty". The inherited AdvertiserIdentifier keeps its default.
    static std::string StoreAdvertiserIdentifier();
    static bool HasSystemFeature(Text feature);
    static int GetMediaVolume();
    static void SetMediaVolume(int volume);
    static void MakePlusOneButton(Text url, int annotation, int size, int x, int y);
    static void RemovePlusOneButton();

    std::string GetCurrentLocaleID() override;
    int GetBundleVersionCode() override;
    int GetAndroidAPILevel() override;
    std::string GetWebViewVersion() override;
    std::string VendorIdentifier() override;
    float GetUsedMemoryByMegabytes() override;
    bool HasCamera() override;
    Vec2 GetContentSize() override;
    Vec2 GetDeviceSize() override;

    bool CanOpenURL(Text url) override;
    void OpenURL(Text url) override;
    void ShowWebPage(Text url) override;
    void OpenStore(Text appid) override;
    void OpenReviewPage(Text appid) override;

    void SystemAlert(Text title, Text message, Text positiveButton, const std::optional<std::string>& negativeButton,
                     AlertCallback callback) override;
    void ShowAlert(Text title, Text message, Text positiveButton, AlertCallback callback) override;
    void ShowAlert(Text title, Text message, Text positiveButton, Text negativeButton, AlertCallback callback) override;
    bool IsAlertPending() override;

    void ShowShare(Text title, Text message) override;
    void ShowShare(Text title, Text message, ShareCallback callback) override;
    void ShowShare(Text title, Text message, const Texture& texture, ShareCallback callback) override;

    void ChoosePhotoAlbum(TextureCallback callback) override;
    void TakePhoto(int width, int height, Text fileName, PathCallback callback) override;
    void SelectAlbum(int width, int height, Text fileName, PathCallback callback) override;

    int HasPermission(Text permission) override;
    void GrantPermission(Text permission, PermissionCallback callback) override;

private:
    bool HasImageSharePermission(Text permissionKey);
};

}  // namespace Kestrova::Native

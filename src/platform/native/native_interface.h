#pragma once

#include <optional>

#include "engine/base/math.h"
#include "platform/native/native_callbacks.h"

// The one door to what the operating system offers beyond the engine. Whatever takes the player to a screen of the
// system sets a recover point first. For the main thread, where the callbacks run too.
namespace Kestrova::NativeInterface {

// The country, such as "US", or the language where there is none. Safe from any thread.
std::string GetCurrentLocaleID();

std::string GetBundleVersion();
int GetBundleVersionCode();
std::string GetBundleIdentifier();
int GetAndroidAPILevel();
std::string GetWebViewVersion();
std::string VendorIdentifier();
// The implementation's advertising id, else the profile's generated one.
std::string AdvertiserIdentifier();
// The stored device id, made from the advertising id when there is none.
std::string StaticAdvertiserIdentifier();
float GetUsedMemoryByMegabytes();
bool IsMusicPlaying();
bool IsCloudAvailable();
bool HasCamera();

// In pixels.
Vec2 GetContentSize();
Vec2 GetDeviceSize();
void SetPreferredMinViewSize(float width, float height);
// A diagonal of six inches or more.
bool IsTablet();
float GetScreenDPI();
// The same, read once.
float ScreenDPI();

bool CanOpenURL(const std::string& url);
void OpenURL(const std::string& url);
void ShowWebPage(const std::string& url);
void OpenStore(const std::string& appid);
void OpenReviewPage(const std::string& appid);

// One alert at a time: another one is refused, and answered with false at once.
void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::optional<std::string>& negativeButton = {}, Native::AlertCallback callback = {});
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               Native::AlertCallback callback = {});
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton, Native::AlertCallback callback);
// For a notice that must not be refused, and so waits its turn.
bool IsAlertPending();

void ShowShare(const std::string& title, const std::string& message);
void ShowShare(const std::string& title, const std::string& message, Native::ShareCallback callback);
void ShowShare(const std::string& title, const std::string& message, const Texture& texture,
               Native::ShareCallback callback);

void ChoosePhotoAlbum(Native::TextureCallback callback);
void TakePhoto(int width, int height, const std::string& fileName, Native::PathCallback callback);
void SelectAlbum(int width, int height, const std::string& fileName, Native::PathCallback callback);

int HasPermission(const std::string& permission);
void GrantPermission(const std::string& permission, Native::PermissionCallback callback);

}  // namespace Kestrova::NativeInterface

namespace NativeInterface = Kestrova::NativeInterface;

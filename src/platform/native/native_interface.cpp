/*
 * Offers the native functions as free functions that forward to one shared implementation. On the
 * way, calls with required texts check them, and many that show or open something also set a
 * recover point. Answers that are costly or needed often are kept after the first request: the
 * locale, the display metrics and the DPI. The identifier functions add fallbacks, so that a
 * device without an advertising id still gets one to use.
 */
#include "platform/native/native_interface.h"

#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/android_ext.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/util/singleton.h"

namespace Kestrova::NativeInterface {
namespace {

using Debugger::AssertNotEmpty;
using Platform::SetRecoverPoint;
using Text = const std::string&;

// Compared with the screen's diagonal in IsTablet; a screen of exactly this size counts as a
// tablet.
constexpr float kTabletInches = 6;

// The same implementation serves each runtime, so differences between platforms are settled by the
// checks inside AndroidExt and in the functions below.
Native::NativeInterfaceBase& Impl() { return Singleton<Native::AndroidExt>::Instance(); }

const device::DisplayMetrics& DisplayMetrics() {
    // Read once, at the first use, and kept for the run; a later change of the display's metrics
    // is not seen here.
    static const device::DisplayMetrics metrics = device::System::Get().Metrics();
    return metrics;
}

void BeforeAlert(Text title, Text message) {
    SetRecoverPoint("showalert");
    AssertNotEmpty(title, "NativeInterface.ShowAlert title");
    AssertNotEmpty(message, "NativeInterface.ShowAlert message");
}

void BeforeShare(Text title, Text message) {
    SetRecoverPoint("showshare");
    AssertNotEmpty(title, "NativeInterface.ShowShare title");
    AssertNotEmpty(message, "NativeInterface.ShowShare message");
}

}  // namespace

std::string GetCurrentLocaleID() {
    // No lock is held while asking: the implementation logs, and the logger's gate asks for the locale.
    static std::atomic<std::shared_ptr<const std::string>> cached;
    // An empty answer does not count as known, so it is asked for again next time. Threads that
    // arrive before the first answer may each ask, and the last one stored stays. The loaded
    // pointer keeps the string alive while it is copied, even if another thread replaces the
    // cached one.
    if (const auto known = cached.load(); known && !known->empty()) return *known;
    const auto answer = std::make_shared<const std::string>(Impl().GetCurrentLocaleID());
    cached = answer;
    return *answer;
}

std::string GetBundleVersion() { return Impl().GetBundleVersion(); }
int GetBundleVersionCode() { return Impl().GetBundleVersionCode(); }
std::string GetBundleIdentifier() { return Impl().GetBundleIdentifier(); }
int GetAndroidAPILevel() { return Impl().GetAndroidAPILevel(); }
std::string GetWebViewVersion() { return Impl().GetWebViewVersion(); }
std::string VendorIdentifier() { return Impl().VendorIdentifier(); }
float GetUsedMemoryByMegabytes() { return Impl().GetUsedMemoryByMegabytes(); }
bool IsMusicPlaying() { return Impl().IsMusicPlaying(); }
bool IsCloudAvailable() { return Impl().IsCloudAvailable(); }
bool HasCamera() { return Impl().HasCamera(); }
Vec2 GetContentSize() { return Impl().GetContentSize(); }
Vec2 GetDeviceSize() { return Impl().GetDeviceSize(); }
void SetPreferredMinViewSize(float width, float height) { Impl().SetPreferredMinViewSize(width, height); }
bool IsAlertPending() { return Impl().IsAlertPending(); }

std::string AdvertiserIdentifier() {
    const std::string id = Impl().AdvertiserIdentifier();
    // Only kNoIdentifier leads to the profile's id; any other answer is returned as it is.
    return id == Native::kNoIdentifier ? Profile::UUID() : id;
}

// The first call saves an id and later calls read it back, so the answer stays the same while the
// key exists. If there is no advertising id, StoreDeviceId generates the one that is saved.
std::string StaticAdvertiserIdentifier() {
    if (Prefs::HasKey(Native::kDeviceIdKey)) return Prefs::GetString(Native::kDeviceIdKey);
    return Native::StoreDeviceId(Impl().AdvertiserIdentifier());
}

bool IsTablet() {
    if (!ApplicationUtil::IsRuntimeAndroid()) return false;
    const auto& metrics = DisplayMetrics();
    // Each side is converted to inches with its own density, and the length of the two is the
    // diagonal. 1200 x 1920 at 320 dpi is 3.75 x 6 inches, about 7.1 across, a tablet. 1080 x 1920
    // at 480 dpi is 2.25 x 4, about 4.6, not one.
    return glm::length(Vec2(metrics.widthPixels / metrics.xdpi, metrics.heightPixels / metrics.ydpi)) >= kTabletInches;
}

// On Android the vertical density stands for both directions.
float GetScreenDPI() { return ApplicationUtil::IsRuntimeAndroid() ? DisplayMetrics().ydpi : Display::Dpi(); }

float ScreenDPI() {
    static float screenDPI = 0;
    // Zero means not asked yet, so a display that reports 0 is asked again on each call.
    if (screenDPI == 0) screenDPI = GetScreenDPI();
    return screenDPI;
}

bool CanOpenURL(Text url) {
    AssertNotEmpty(url, "NativeInterface.CanOpenURL url");
    return Impl().CanOpenURL(url);
}

void OpenURL(Text url) {
    AssertNotEmpty(url, "NativeInterface.OpenURL url");
    SetRecoverPoint("openurl");
    Impl().OpenURL(url);
}

void ShowWebPage(Text url) {
    SetRecoverPoint("webpage");
    AssertNotEmpty(url, "NativeInterface.ShowWebPage url");
    Impl().ShowWebPage(url);
}

void OpenStore(Text appid) {
    AssertNotEmpty(appid, "NativeInterface.OpenStore appid");
    Impl().OpenStore(appid);
}

void OpenReviewPage(Text appid) {
    SetRecoverPoint("openReviewPage");
    AssertNotEmpty(appid, "NativeInterface.OpenReviewPage appid");
    Impl().OpenReviewPage(appid);
}

// The message is not checked at this level; AndroidExt::SystemAlert checks it along with the other
// texts.
void SystemAlert(Text title, Text message, Text positiveButton, const std::optional<std::string>& negativeButton,
                 Native::AlertCallback callback) {
    SetRecoverPoint("alert");
    AssertNotEmpty(title, "NativeInterface.SystemAlert title");
    AssertNotEmpty(positiveButton, "NativeInterface.SystemAlert positiveButton");
    Impl().SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void ShowAlert(Text title, Text message, Text positiveButton, Native::AlertCallback callback) {
    BeforeAlert(title, message);
    Impl().ShowAlert(title, message, positiveButton, std::move(callback));
}

void ShowAlert(Text title, Text message, Text positiveButton, Text negativeButton, Native::AlertCallback callback) {
    BeforeAlert(title, message);
    Impl().ShowAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void ShowShare(Text title, Text message) {
    BeforeShare(title, message);
    Impl().ShowShare(title, message);
}

// The callback's flag is true when the share was cancelled, the reverse of an alert's, where true
// is the positive button.
void ShowShare(Text title, Text message, Native::ShareCallback callback) {
    BeforeShare(title, message);
    Impl().ShowShare(title, message, std::move(callback));
}

void ShowShare(Text title, Text message, const Texture& texture, Native::ShareCallback callback) {
    BeforeShare(title, message);
    Impl().ShowShare(title, message, texture, std::move(callback));
}

void ChoosePhotoAlbum(Native::TextureCallback callback) {
    SetRecoverPoint("photoalbum");
    Impl().ChoosePhotoAlbum(std::move(callback));
}

// The size is checked further down: AndroidExt::TakePhoto requires both width and height to be
// above 0.
void TakePhoto(int width, int height, Text fileName, Native::PathCallback callback) {
    SetRecoverPoint("takephoto");
    AssertNotEmpty(fileName, "NativeInterface.TakePhoto fileName");
    Impl().TakePhoto(width, height, fileName, std::move(callback));
}

void SelectAlbum(int width, int height, Text fileName, Native::PathCallback callback) {
    SetRecoverPoint("selectalbum");
    AssertNotEmpty(fileName, "NativeInterface.SelectAlbum fileName");
    Impl().SelectAlbum(width, height, fileName, std::move(callback));
}

// The result is a code, so compare it with device::Permission::kGranted instead of testing it as a
// bool.
int HasPermission(Text permission) {
    AssertNotEmpty(permission, "NativeInterface.HasPermission permission");
    return Impl().HasPermission(permission);
}

// One callback is kept at a time: a second request before the first is answered replaces it, and
// the first caller is not told.
void GrantPermission(Text permission, Native::PermissionCallback callback) {
    AssertNotEmpty(permission, "NativeInterface.GrantPermission permission");
    Impl().GrantPermission(permission, std::move(callback));
}

}  // namespace Kestrova::NativeInterface

// What Android answers at once. The requests that it answers later are in android_ext_requests.cpp.
#include "platform/native/android_ext.h"

#include "device/kestrova_ext.h"
#include "engine/loop/application.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/encoding.h"
#include "platform/util/saved_value.h"

namespace Kestrova::Native {
namespace {

using Debugger::AssertNotEmpty;
using device::KestrovaExt, device::System;

// What a store gives when the player has opted out of tracking.
constexpr char kZeroId[] = "00000000-0000-0000-0000-000000000000";
constexpr SavedValue<std::string> deviceId{kDeviceIdKey};

// Google's id comes from the system and Amazon's from a secure setting; other stores give
// kNoIdentifier without an error. Only the Amazon branch treats an empty answer as a failure. An
// empty Google id passes through, and StoreDeviceId then replaces it.
std::string AskStoreForAdvertisingId() {
    if (ApplicationUtil::IsRuntimeGoogleStore()) return System::Get().AdvertisingId();
    if (!ApplicationUtil::IsRuntimeAmazonStore()) return kNoIdentifier;
    const std::string id = System::Get().SecureSetting("advertising_id");
    if (id.empty()) throw std::runtime_error("AdvertiserIdentifier : advertising_id is null");
    return id;
}

// Once there is a valid id, the device keeps it for good.
std::string StaticAdvertiserIdentifier() {
    const std::string stored = deviceId.Get();
    // A generated id, which ends in "_GUID", counts as valid too. A device that once had to make
    // up its id therefore keeps it, even if the store could give an advertising id later.
    const bool isValid = !stored.empty() && stored != kNoIdentifier && stored != kZeroId;
    return isValid ? stored : StoreDeviceId(AndroidExt::StoreAdvertiserIdentifier());
}

std::string CountryOrLanguage() {
    if (!ApplicationUtil::IsRuntimeAndroid()) return "KR";
    const device::Locale locale = System::Get().DefaultLocale();
    // The result can be either sort of code: a locale with language "ko" and country "KR" gives
    // "KR", and one with no country gives "ko".
    return locale.country.empty() ? locale.language : locale.country;
}

}  // namespace

// Overwrites the saved id on each call, and an absent advertising id gets a new GUID each time.
// Callers must therefore look for a saved id first, or the device's identity changes. The suffix
// tells a generated id from a store's.
std::string StoreDeviceId(const std::string& advertisingId) {
    const bool isAbsent = advertisingId.empty() || advertisingId == kNoIdentifier;
    const std::string id = isAbsent ? Encoding::NewGuid() + "_GUID" : advertisingId;
    deviceId.Set(id);
    return id;
}

// The try block covers the whole body, so a failed query and the throws for unusable ids end
// alike: a warning in the console and kNoIdentifier for the caller, who needs no handler for a
// std::exception.
std::string AndroidExt::StoreAdvertiserIdentifier() try {
    const std::string id = AskStoreForAdvertisingId();
    if (id == kZeroId) throw std::runtime_error("AdvertiserIdentifier : advertising_id is default value");
    return id;
} catch (const std::exception& error) {
    Console::Warning(fmt::format("AndroidExt.AdvertiserIdentifier fail : {}", error.what()));
    return kNoIdentifier;
}

bool AndroidExt::HasSystemFeature(Text feature) {
    AssertNotEmpty(feature, "AndroidExt.HasSystemFeature feature");
    const bool has = System::Get().HasSystemFeature(feature);
    Console::Info(fmt::format("AndroidExt.hasSystemFeature for {} returned {}", feature, BoolText(has)));
    return has;
}

int AndroidExt::GetMediaVolume() { return KestrovaExt::Get().GetMediaVolume(); }

void AndroidExt::SetMediaVolume(int volume) {
    Debugger::Assert(volume >= 0, "AndroidExt.SetMediaVolume volume instance is less than 0");
    KestrovaExt::Get().SetMediaVolume(volume);
}

// The url is checked before the platform, so an empty one is noticed on other runtimes too, where
// the button itself is not made.
void AndroidExt::MakePlusOneButton(Text url, int annotation, int size, int x, int y) {
    AssertNotEmpty(url, "AndroidExt.MakePlusOneButton url");
    if (ApplicationUtil::IsRuntimeAndroid()) KestrovaExt::Get().makePlusOneButton(url, annotation, size, x, y);
}

void AndroidExt::RemovePlusOneButton() {
    if (ApplicationUtil::IsRuntimeAndroid()) KestrovaExt::Get().removePlusOneButton();
}

// Asks and logs on each call. NativeInterface::GetCurrentLocaleID keeps the answer for those who
// ask often.
std::string AndroidExt::GetCurrentLocaleID() {
    const std::string locale = CountryOrLanguage();
    Console::Info("Current Locale : " + locale);
    return locale;
}

int AndroidExt::GetBundleVersionCode() { return KestrovaExt::Get().GetBundleVersionCode(); }
int AndroidExt::GetAndroidAPILevel() { return System::Get().ApiLevel(); }
std::string AndroidExt::GetWebViewVersion() { return KestrovaExt::Get().GetWebViewVersion(); }
float AndroidExt::GetUsedMemoryByMegabytes() { return static_cast<float>(KestrovaExt::Get().getPSS()); }
Vec2 AndroidExt::GetContentSize() { return Display::Size(); }
Vec2 AndroidExt::GetDeviceSize() { return KestrovaExt::Get().GetDeviceSize(); }

// MD5 gives 16 bytes, so the result is 32 hex digits. It stays the same for as long as the saved
// device id does. When there is no valid saved id, this call also makes and saves one.
std::string AndroidExt::VendorIdentifier() {
    return Encoding::ToHex(Encoding::Md5(Encoding::ToAscii(Native::StaticAdvertiserIdentifier())));
}

bool AndroidExt::HasCamera() {
    const int count = System::Get().NumberOfCameras();
    Console::Info(fmt::format("AndroidExt.Camera.getNumberOfCameras : {}", count));
    return count > 0;
}

bool AndroidExt::CanOpenURL(Text url) {
    AssertNotEmpty(url, "AndroidExt.CanOpenURL url");
    return KestrovaExt::Get().CanOpenURL(url);
}

void AndroidExt::OpenURL(Text url) {
    AssertNotEmpty(url, "AndroidExt.OpenURL url");
    KestrovaExt::Get().OpenURL(url);
}

void AndroidExt::ShowWebPage(Text url) {
    AssertNotEmpty(url, "AndroidExt.ShowWebPage url");
    Console::Error("ShowWebPage need Etcetera Module Installed");
}

// Under a store other than these two the call does nothing. For Amazon the appid is appended to
// the link as it stands.
void AndroidExt::OpenStore(Text appid) {
    AssertNotEmpty(appid, "AndroidExt.OpenStore appid");
    if (ApplicationUtil::IsRuntimeGoogleStore())
        KestrovaExt::Get().OpenStore(appid);
    else if (ApplicationUtil::IsRuntimeAmazonStore())
        System::Get().OpenLink("amzn://apps/android?p=" + appid);
}

// Opens the same page as OpenStore; there is no separate address for reviews.
void AndroidExt::OpenReviewPage(Text appid) {
    AssertNotEmpty(appid, "AndroidExt.OpenReviewPage appid");
    OpenStore(appid);
}

// The callback is dropped without being called, so a caller must not wait for it.
void AndroidExt::ChoosePhotoAlbum(TextureCallback) {
    Console::Error("ChoosePhotoAlbum need Etcetera Module Installed");
}

// Gives back the plug-in's code rather than a yes or no; compare it with the device::Permission
// constants.
int AndroidExt::HasPermission(Text permission) {
    Debugger::Verbose("AndroidExt.HasPermission: {}", permission);
    AssertNotEmpty(permission, "AndroidExt.HasPermission permission");
    return KestrovaExt::Get().HasPermission(permission);
}

}  // namespace Kestrova::Native

/*
 * Supplies the defaults that draw on other parts of the program: the version and bundle identifier
 * come from AppInfo, the DPI from Display, and web pages open through Application.
 */
#include "platform/native/native_interface_base.h"

#include "device/app_info.h"
#include "engine/base/console.h"
#include "engine/loop/application.h"

namespace Kestrova::Native {

std::string NativeInterfaceBase::GetBundleVersion() { return device::AppInfo::kVersion; }

std::string NativeInterfaceBase::GetBundleIdentifier() { return device::AppInfo::kIdentifier; }

float NativeInterfaceBase::GetScreenDPI() { return Display::Dpi(); }

void NativeInterfaceBase::ShowWebPage(Text url) { Application::OpenUrl(url); }

void NativeInterfaceBase::SystemAlert(Text title, Text, Text, const std::optional<std::string>&, AlertCallback) {
    Console::Info("SystemAlert " + title + " Fail : Not Impl.");
}

// Answers with null at once, so a caller that waits for a picture still gets its reply.
void NativeInterfaceBase::ChoosePhotoAlbum(TextureCallback callback) {
    Console::Info("ChoosePhotoAlbum is not implemented here");
    CallIfSet(callback, nullptr);
}

}  // namespace Kestrova::Native

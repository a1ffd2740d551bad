/*
 * Answers three kinds of question about a build: its store, the system it is running on, and the
 * target it was compiled for. The first two are looked up at each call through PlatformContext and
 * device::System, while the target is a compile-time constant. The IsRuntime...Store functions
 * join the first two and need both to hold.
 */
#pragma once

#include "device/system.h"
#include "platform/platform_context.h"

// Which store this build is for, and what it runs on.
namespace VantorPlatform::Core::ApplicationUtil {

inline bool IsStore(StoreType store) { return PlatformContext::GetStoreType() == store; }
inline bool IsGoogleStore() { return IsStore(StoreType::GoogleStore); }
inline bool IsAmazonStore() { return IsStore(StoreType::AmazonStore); }
inline bool IsAppleStore() { return IsStore(StoreType::AppleStore); }
inline bool IsMacAppStore() { return IsStore(StoreType::MacAppStore); }
inline bool IsWindowsStore() { return IsStore(StoreType::WindowsStore); }
inline bool IsWindowsStandAlone() { return IsStore(StoreType::WindowsStandAlone); }
inline bool IsLinuxStandAlone() { return IsStore(StoreType::LinuxStandAlone); }
// True for None alone. The stand-alone types count as stores here, so a WindowsStandAlone build
// gives false.
inline bool HasNotStore() { return IsStore(StoreType::None); }

inline bool IsRuntime(device::Runtime runtime) { return device::System::Get().RunningOn() == runtime; }
inline bool IsRuntimeAndroid() { return IsRuntime(device::Runtime::Android); }
inline bool IsRuntimeIOS() { return IsRuntime(device::Runtime::IOS); }
inline bool IsRuntimeOSX() { return IsRuntime(device::Runtime::OSX); }
inline bool IsRuntimeWindows() { return IsRuntime(device::Runtime::Windows); }
inline bool IsRuntimeLinux() { return IsRuntime(device::Runtime::Linux); }

// Android is shared by two stores, so the system alone cannot tell them apart. A GoogleStore build
// running on Windows passes IsGoogleStore() but not this.
inline bool IsRuntimeGoogleStore() { return IsRuntimeAndroid() && IsGoogleStore(); }
inline bool IsRuntimeAmazonStore() { return IsRuntimeAndroid() && IsAmazonStore(); }
inline bool IsRuntimeAppleStore() { return IsRuntimeIOS() && IsAppleStore(); }
inline bool IsRuntimeMacAppStore() { return IsRuntimeOSX() && IsMacAppStore(); }
inline bool IsRuntimeWindowsStore() { return IsRuntimeWindows() && IsWindowsStore(); }

// The build's target.
constexpr bool IsAndroid() { return true; }
// As constants these can stand in `if constexpr`, which the IsRuntime functions cannot.
constexpr bool IsIOS() { return false; }
constexpr bool IsOSX() { return false; }
constexpr bool IsWindows() { return false; }
constexpr bool IsLinux() { return false; }

}  // namespace VantorPlatform::Core::ApplicationUtil

namespace ApplicationUtil = VantorPlatform::Core::ApplicationUtil;

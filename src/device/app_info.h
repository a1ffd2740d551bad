#pragma once

// What a phone reads from the app's package.
namespace device::AppInfo {

inline constexpr char kName[] = "Glyphwood";
inline constexpr char kIdentifier[] = "com.kestrova.go.glyphwood";
inline constexpr char kVersion[] = "1.1.25";
inline constexpr int kVersionCode = 10125;

}  // namespace device::AppInfo

#pragma once

#include <string_view>

// What a phone reads from the app's package.
namespace device::AppInfo {

inline constexpr char kName[] = "Glyphwood";
inline constexpr char kIdentifier[] = "com.kestrova.go.glyphwood";
// The identifier's last part, by which the publisher's servers know the game.
inline constexpr std::string_view kBundleId =
    std::string_view(kIdentifier).substr(std::string_view(kIdentifier).rfind('.') + 1);
inline constexpr char kVersion[] = "1.1.25";
inline constexpr int kVersionCode = 10125;

}  // namespace device::AppInfo

#pragma once

#include <array>
#include <optional>
#include <string_view>

// The store that a build is made for.
enum class StoreType {
    None,
    AppleStore,
    GoogleStore,
    AmazonStore,
    MacAppStore,
    WindowsStore,
    WindowsStandAlone,
    LinuxStandAlone
};

// In the order of StoreType.
namespace Constants {
using StoreTexts = std::array<std::string_view, 8>;
inline constexpr StoreTexts storeLabels{"none",   "ios",     "android",           "amazon",
                                        "macosx", "windows", "windowsstandalone", "linux"};
inline constexpr StoreTexts storeAbbr{"none", "ap", "go", "am", "ma", "ms", "windowsstandalone", "linux"};
}  // namespace Constants

namespace StoreTypeExtensions {

// Empty for a value that is no store type. The name is the enumerator's.
std::string_view ToName(StoreType storeType);
std::string_view ToLabel(StoreType storeType);
std::string_view ToAbbr(StoreType storeType);

// Without regard to case. An unknown label or abbreviation fails an assert and gives None.
std::optional<StoreType> FromName(std::string_view name);
StoreType FromLabel(std::string_view argLabel);
StoreType FromAbbr(std::string_view argAbbr);

}  // namespace StoreTypeExtensions

#pragma once

#include <algorithm>
#include <concepts>

namespace VantorModule::Utility::ComparableExtension {

template <class T>
constexpr T ClampMin(T val, T min) {
    return val < min ? min : val;
}

template <class T>
constexpr T ClampMax(T val, T max) {
    return max < val ? max : val;
}

// Unlike std::clamp, it accepts a minimum above the maximum.
template <class T>
constexpr T Clamp(T val, T min, T max) {
    return val < min ? min : ClampMax(val, max);
}

// Both ends included.
template <class T>
constexpr bool IsIn(const T& val, const T& min, const T& max) {
    return !(val < min) && !(max < val);
}

// Among equals the first of the others wins.
template <class T, std::same_as<T>... Others>
constexpr T Max(T val, Others... others) {
    return std::max({others..., val});
}

template <class T, std::same_as<T>... Others>
constexpr T Min(T val, Others... others) {
    return std::min({others..., val});
}

}  // namespace VantorModule::Utility::ComparableExtension

namespace ComparableExtension = VantorModule::Utility::ComparableExtension;

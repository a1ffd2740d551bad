#pragma once

#include <compare>
#include <string_view>

namespace VantorModule::Utility {

// Base of an enumeration whose members have names. T is the deriving class, which defines them as constants.
// Only the numbers are compared.
template <class T>
class EnumAlt {
public:
    // Nameless, and equal to the member of that number.
    constexpr explicit EnumAlt(int val) : val(val) {}

    constexpr explicit operator int() const { return val; }
    constexpr std::string_view ToString() const { return name; }
    constexpr int GetHashCode() const { return val; }

    constexpr int CompareTo(int other) const { return (val > other) - (val < other); }
    constexpr int CompareTo(const EnumAlt& other) const { return CompareTo(other.val); }
    constexpr bool operator==(int other) const { return val == other; }
    constexpr bool operator==(const EnumAlt& other) const { return val == other.val; }
    constexpr std::weak_ordering operator<=>(const EnumAlt& other) const { return val <=> other.val; }

protected:
    constexpr EnumAlt(int val, std::string_view name) : val(val), name(name) {}

private:
    int val;
    std::string_view name;
};

}  // namespace VantorModule::Utility

using VantorModule::Utility::EnumAlt;

#pragma once

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <string>

namespace VantorModule::Utility {

// The first three dotted numbers within a text such as "release-2.10.3-beta".
class SemanticVersion {
public:
    // Throws std::invalid_argument without such numbers, and std::out_of_range when one is too large.
    explicit SemanticVersion(const std::optional<std::string>& versionString);

    int Major() const { return numbers[0]; }
    int Minor() const { return numbers[1]; }
    int Patch() const { return numbers[2]; }
    // The whole text.
    const std::string& VersionString() const { return text; }
    const std::string& ToString() const { return text; }

    int CompareTo(const SemanticVersion& other) const { return (*this > other) - (*this < other); }
    bool Equals(const SemanticVersion& other) const { return *this == other; }
    size_t GetHashCode() const;
    bool operator==(const SemanticVersion& other) const { return numbers == other.numbers; }
    std::weak_ordering operator<=>(const SemanticVersion& other) const { return numbers <=> other.numbers; }

private:
    std::string text;
    std::array<int, 3> numbers;
};

// An application version as stores describe it: a dotted version, a build number, or both.
class VantorVersion {
public:
    // Neither: level with every version.
    VantorVersion() = default;
    // Throws as SemanticVersion does, and when both are absent.
    explicit VantorVersion(const std::optional<std::string>& versionString, std::optional<int> versionCode = {});
    explicit VantorVersion(int versionCode) : versionCode(versionCode) {}

    bool HasSemanticVersion() const { return semanticVersion.has_value(); }
    bool HasVersionCode() const { return versionCode.has_value(); }
    std::string ToString() const;

    // Differing codes decide, else the dotted versions. Throws std::logic_error, as do the operators, when one side
    // has only a code and the other only a dotted version.
    int CompareTo(const VantorVersion& other) const;
    // Stricter than ==: both parts are alike or alike absent.
    bool Equals(const VantorVersion& other) const;
    size_t GetHashCode() const;
    bool operator==(const VantorVersion& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const VantorVersion& other) const { return CompareTo(other) <=> 0; }

private:
    std::optional<SemanticVersion> semanticVersion;
    std::optional<int> versionCode;
};

}  // namespace VantorModule::Utility

using VantorModule::Utility::SemanticVersion, VantorModule::Utility::VantorVersion;

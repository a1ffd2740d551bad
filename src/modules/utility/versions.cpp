#include "modules/utility/versions.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace VantorModule::Utility {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kHashFactor = 397;

using Runs = std::array<std::string, 3>;

// Between dots, the first run ends its piece, the second fills its own and the third begins the next.
std::optional<Runs> FindDottedRuns(std::string_view text) {
    const auto pieces = Strings::Split(text, '.');
    for (size_t i = 0; i + 2 < pieces.size(); ++i) {
        const Runs runs{pieces[i].substr(pieces[i].find_last_not_of(kDigits) + 1), pieces[i + 1],
                        pieces[i + 2].substr(0, pieces[i + 2].find_first_not_of(kDigits))};
        const auto isRun = [](const std::string& run) {
            return !run.empty() && run.find_first_not_of(kDigits) == std::string::npos;
        };
        if (std::ranges::all_of(runs, isRun)) return runs;
    }
    return std::nullopt;
}

}  // namespace

SemanticVersion::SemanticVersion(const std::optional<std::string>& versionString) {
    if (!versionString) throw std::invalid_argument("Version string cannot be null!!");
    text = *versionString;
    const auto runs = FindDottedRuns(text);
    if (!runs) throw std::invalid_argument("Version string is not semVer format! " + text);
    std::ranges::transform(*runs, numbers.begin(), [](const std::string& run) { return std::stoi(run); });
}

size_t SemanticVersion::GetHashCode() const { return (Major() * kHashFactor + Minor()) * kHashFactor + Patch(); }

VantorVersion::VantorVersion(const std::optional<std::string>& versionString, std::optional<int> versionCode)
    : versionCode(versionCode) {
    if (!versionString && !versionCode) throw std::invalid_argument("Both cannot be null!");
    if (versionString) semanticVersion.emplace(versionString);
}

std::string VantorVersion::ToString() const {
    if (semanticVersion && versionCode)
        return fmt::format("Version: {0}, BundleVersionCode: {1}", semanticVersion->ToString(), *versionCode);
    if (semanticVersion) return semanticVersion->ToString();
    return versionCode ? std::to_string(*versionCode) : "";
}

int VantorVersion::CompareTo(const VantorVersion& other) const {
    const bool haveCodes = versionCode && other.versionCode;
    if (haveCodes && versionCode != other.versionCode) return versionCode < other.versionCode ? -1 : 1;
    if (semanticVersion && other.semanticVersion) return semanticVersion->CompareTo(*other.semanticVersion);
    if (haveCodes || Equals({}) || other.Equals({})) return 0;
    throw std::logic_error("The SemVer and the Code are not comparable!");
}

bool VantorVersion::Equals(const VantorVersion& other) const {
    return semanticVersion == other.semanticVersion && versionCode == other.versionCode;
}

size_t VantorVersion::GetHashCode() const {
    return (semanticVersion ? semanticVersion->GetHashCode() : 0) * kHashFactor + versionCode.value_or(0);
}

}  // namespace VantorModule::Utility

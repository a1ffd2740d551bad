/*
 * Reads suggestions from JSON and picks the one to offer. ChooseSuggestion drops those that are
 * not newer than the installed version or not yet in the store, then ranks the rest.
 */
#include "services/storeupdate/version_suggestion.h"

#include <fmt/format.h>

#include "services/web/json_members.h"

std::string NameOf(UpdatePriority priority) {
    // Indexed by the priority's number, so the order must follow the enum. 6 has no name and gives
    // "6".
    constexpr const char* kNames[] = {"NearlyNoNeed",        "Minor",          "Flexible", "Recommended",
                                      "StronglyRecommended", "MustImmediately"};
    const size_t number = static_cast<size_t>(priority);
    return number < std::size(kNames) ? kNames[number] : std::to_string(number);
}

VantorVersion VersionSuggestion::TargetVersion() const { return VantorVersion(version, versionCode); }

// -3 becomes 0 and 9 becomes 6. The `::` is needed because the method hides the enum's name here.
UpdatePriority VersionSuggestion::UpdatePriority() const { return ::UpdatePriority(std::clamp(priority, 0, 6)); }

std::string VersionSuggestion::ToString() const {
    return fmt::format("({0}, {1}, {2}, {3})", version.value_or(""), versionCode, NameOf(UpdatePriority()), message);
}

void from_json(const nlohmann::ordered_json& json, VersionSuggestion& suggestion) {
    using namespace JsonMembers;
    std::optional<std::string> version;
    // Text would turn a missing version into an empty string, which TargetVersion would take for a
    // given one.
    if (Find(json, "version")) version = Text(json, "version");
    suggestion = {std::move(version), Int(json, "versionCode"), Int(json, "priority"), Text(json, "message")};
}

std::optional<VersionSuggestion> ChooseSuggestion(const std::vector<VersionSuggestion>& suggestions,
                                                  const VantorVersion& installed,
                                                  const std::optional<VantorVersion>& inStore) {
    const auto isInStore = [&](const VantorVersion& target) {
        // A target without a semantic version can be judged only against a store version that has
        // a code; otherwise it counts as not in the store.
        const bool isComparable = target.HasSemanticVersion() || inStore->HasVersionCode();
        return isComparable && target <= *inStore;
    };
    // Priority decides first: 3 with version 1.2.0 beats 2 with version 1.5.0.
    const auto rank = [](const VersionSuggestion& one) { return std::pair(one.UpdatePriority(), one.TargetVersion()); };

    std::optional<VersionSuggestion> best;
    for (const VersionSuggestion& candidate : suggestions) {
        const VantorVersion target = candidate.TargetVersion();
        if (target <= installed || (inStore && !isInStore(target))) continue;
        if (!best || rank(candidate) > rank(*best)) best = candidate;
    }
    return best;
}

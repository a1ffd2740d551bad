#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "modules/utility/versions.h"

// A server may also say 6, which sorts above them all and is treated like none of them.
enum class UpdatePriority { NearlyNoNeed, Minor, Flexible, Recommended, StronglyRecommended, MustImmediately };

// The enumerator's name, or the number.
std::string NameOf(UpdatePriority priority);

// An update that the publisher's version server recommends.
struct VersionSuggestion {
    // Only the code when `version` is absent. Throws as VantorVersion does when it is there but no version.
    VantorVersion TargetVersion() const;
    ::UpdatePriority UpdatePriority() const;
    std::string ToString() const;

    std::optional<std::string> version;
    int versionCode = 0;
    int priority = 0;
    std::string message;
};

void from_json(const nlohmann::ordered_json& json, VersionSuggestion& suggestion);

// The most urgent one that is newer than the installed version and, given a store's version, to be had there.
// Of equally urgent ones, the newest. Throws when a suggestion's version is no version.
std::optional<VersionSuggestion> ChooseSuggestion(const std::vector<VersionSuggestion>& suggestions,
                                                  const VantorVersion& installed,
                                                  const std::optional<VantorVersion>& inStore);

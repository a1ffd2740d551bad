#pragma once

#include <string_view>
#include <vector>

#include "data/menus/menu_infos.h"

// The normal and hard packages are grouped together; the pro packages have groups of their own.
enum class PackageFamily { Main, Pro };

// Package groups: the packages of one family that share a group name. They follow the loaded level data.
template <PackageFamily family>
class PackageGroups {
public:
    // Done by itself at first use and after a reload.
    static void LoadGroupData();

    // Every package of the group is cleared; false for an unknown name.
    static bool IsClearGroup(std::string_view groupName);
    // Whether the group's clear has been shown. All families keep this in one list.
    static bool IsSavedClearGroup(std::string_view groupName);
    static void SaveClearGroup(std::string_view groupName);
    // Counts exactly this family's cleared groups as shown.
    static void MigrationClearGroups();

    // An unknown name fails an assert.
    static std::vector<PackageInfo> GetPackageInfos(std::string_view groupName);
    static bool IsFirstPackageAtGroup(std::string_view groupName, std::string_view packageName);
};

using DataHelper = PackageGroups<PackageFamily::Main>;

namespace PopMode {
using DataHelper = PackageGroups<PackageFamily::Main>;
}

namespace ProMode {
using DataHelper = PackageGroups<PackageFamily::Pro>;
}

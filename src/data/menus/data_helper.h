#pragma once

#include <string_view>
#include <vector>

#include "data/menus/menu_infos.h"

// Package groups: the normal and hard packages that share a group name. They follow the loaded level data.
namespace DataHelper {

// Done by itself at first use and after a reload.
void LoadGroupData();

// Every package of the group is cleared; false for an unknown name.
bool IsClearGroup(std::string_view groupName);
// Whether the group's clear has been shown.
bool IsSavedClearGroup(std::string_view groupName);
void SaveClearGroup(std::string_view groupName);
// Counts exactly the cleared groups as shown.
void MigrationClearGroups();

// An unknown name fails an assert.
std::vector<PackageInfo> GetPackageInfos(std::string_view groupName);
bool IsFirstPackageAtGroup(std::string_view groupName, std::string_view packageName);

}  // namespace DataHelper

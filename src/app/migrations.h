// Brings what older versions stored up to date. Each migration runs once, on devices installed before its version.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Migrations {

// "1.1.24" is 10124 and "1.2" is 10200. Nothing for any other text.
std::optional<int> VersionStr2Int(std::string_view versionStr);
// An unreadable version is logged and counts as the current one.
void Run(std::string_view installVersion);

// No released version needs these two.
void MigrationForGroupUpdate();
void MigrationAppleAndBagClearForC();

}  // namespace Migrations

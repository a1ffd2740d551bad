#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

enum class Access { Usual, OwnerOnly };

std::optional<std::string> Read(const std::filesystem::path& path);
// Creates the folders and replaces the file in one step, so that a failure leaves the old one.
[[nodiscard]] bool Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Usual);
// Renames a damaged file to a name not yet taken, which it returns.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

}  // namespace Files

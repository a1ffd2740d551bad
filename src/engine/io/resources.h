#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The application's read-only files. A resource is the file of its exact name, such as "fonts/bold"; names that lead
// out of the resource folders find nothing.
namespace Resources {

// A resource without which the game cannot run. Thrown out of a start-up step, it ends the program with its name.
struct Missing : std::runtime_error {
    explicit Missing(std::string_view name);
};

// Searched before the folders added earlier.
void AddFolder(std::filesystem::path folder);

std::optional<std::filesystem::path> PathOf(std::string_view name);
// Text or bytes.
std::optional<std::string> Read(std::string_view name);
std::string Require(std::string_view name);
// The full names of the resources in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Resources

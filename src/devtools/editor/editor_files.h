#pragma once

#include <optional>

#include "data/levels/level_json.h"

// The text form of a data set, which the editor keeps under the working directory.
namespace LevelEditor {

using Json = nlohmann::ordered_json;

inline constexpr char kTextFolder[] = "Assets/Data/text/";

// The loaded data set's folder, with a slash at its end.
std::string GetDataPath();
// Whether a package's name can be part of a path without leading elsewhere. Reports one that cannot.
bool CheckPackageName(const std::string& name);

// Nothing for a text that is not UTF-8 throughout, which no file of the editor may hold.
std::optional<std::string> TextOf(const Json& json);
// Creates the folders. A failure is reported, and a text that is not UTF-8 is one: nothing is written then.
bool WriteFile(const std::string& path, const Json& json);
// False for a missing file; also false, with a report, for one that is not what `read` expects.
bool ReadFile(const std::string& path, const std::function<void(const Json&)>& read);

}  // namespace LevelEditor

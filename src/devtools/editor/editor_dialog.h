#pragma once

#include <string>

#include "engine/base/event.h"

namespace LevelEditor {

// What the editor has to tell; its screen shows the latest.
inline Event<const std::string&> noticed;

// The editor's dialog is a line in the log and a notice. It waits for no answer, so this is always false.
bool DisplayDialog(std::string_view title, const std::string& message, std::string_view ok,
                   std::string_view cancel = {});
inline void DisplayError(const std::string& message, std::string_view ok = "Ok") { DisplayDialog("에러", message, ok); }

}  // namespace LevelEditor

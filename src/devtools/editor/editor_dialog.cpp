/*
 * Writes a dialog's title, message and button labels to the log, and passes the message alone to
 * the subscribers of noticed.
 */
#include "devtools/editor/editor_dialog.h"

#include <fmt/format.h>

#include "engine/base/console.h"

bool LevelEditor::DisplayDialog(std::string_view title, const std::string& message, std::string_view ok,
                                std::string_view cancel) {
    Console::Info(fmt::format("DisplayDialog Title({0}) Msg({1}) Ok({2}) Cancel({3})", title, message, ok, cancel));
    noticed.Raise(message);
    return false;
}

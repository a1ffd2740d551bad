/*
 * Reads and writes the editor's JSON files, reporting JSON errors and failed writes through the
 * dialog.
 */
#include "devtools/editor/editor_files.h"

#include "data/levels/data_container.h"
#include "devtools/editor/editor_dialog.h"
#include "engine/io/files.h"

namespace LevelEditor {

std::string GetDataPath() { return kTextFolder + Root::GetPostfix() + "/"; }

bool CheckPackageName(const std::string& name) {
    // Refusing a leading dot shuts out ".." as well; a dot further on, as in "a.b", is accepted.
    const bool isPlain = !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
    if (!isPlain) DisplayError("\"" + name + "\" is no name for a package");
    return isPlain;
}

std::optional<std::string> TextOf(const Json& json) {
    try {
        return json.dump(2);
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

bool WriteFile(const std::string& path, const Json& json) {
    // Made before the file is touched, so a text that cannot be encoded leaves an existing file as
    // it was.
    const auto text = TextOf(json);
    if (!text) {
        DisplayError("Cannot write " + path + ": a text in it is not UTF-8");
        return false;
    }
    const bool isWritten = Files::Write(path, *text);
    if (!isWritten) DisplayError("Cannot write " + path);
    return isWritten;
}

// The handler covers `read` too, so a wrong type met there is reported; what `read` had changed by
// then stays changed.
bool ReadFile(const std::string& path, const std::function<void(const Json&)>& read) try {
    const auto text = Files::Read(path);
    if (text) read(Json::parse(*text));
    return text.has_value();
} catch (const Json::exception& error) {
    DisplayError("Cannot read " + path + ": " + error.what());
    return false;
}

}  // namespace LevelEditor

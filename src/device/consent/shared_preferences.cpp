/*
 * Holds one preference file as a JSON object, read whole on opening and written back whole by each
 * Put.
 */
#include "device/consent/shared_preferences.h"

#include "device/app_info.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"

namespace device {

SharedPreferences::SharedPreferences(const std::string& name)
    : path(Application::DataFolder() / "shared_prefs" / (name + ".json")),
      values(nlohmann::ordered_json::parse(Files::Read(path).value_or(""), nullptr, false)) {
    // A missing or broken file parses to a discarded value without throwing, and counts as empty.
    if (!values.is_object()) values = nlohmann::ordered_json::object();
}

SharedPreferences SharedPreferences::OpenDefault() {
    return SharedPreferences(std::string(AppInfo::kIdentifier) + "_preferences");
}

bool SharedPreferences::Put(const nlohmann::ordered_json& changes) {
    // Replaces members of the same key and keeps the others.
    values.update(changes);
    return Files::Write(path, values.dump(2));
}

}  // namespace device

/*
 * Looks up texts in a JSON resource that is read once, at the first request, and kept for the run.
 */
#include "device/settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace device::Settings {
namespace {

nlohmann::json Load() {
    // Parsing without exceptions turns bad or missing text into a discarded value, which is not an
    // object, so it is reported below and lookups come out empty.
    auto settings = nlohmann::json::parse(Resources::Read("glyphwood.settings").value_or(""), nullptr, false);
    if (!settings.is_object()) Console::Error("glyphwood.settings is missing or is not a JSON object");
    return settings;
}

}  // namespace

std::string Text(std::string_view path) {
    static const nlohmann::json settings = Load();

    const nlohmann::json* value = &settings;
    for (const std::string& name : Strings::Split(path, '.')) {
        // Also false when the value is not an object, so a path that goes on beyond a text ends
        // here.
        if (!value->contains(name)) return {};
        value = &value->at(name);
    }
    return value->is_string() ? value->get<std::string>() : std::string();
}

std::string Url(std::string_view path, std::string_view rest) {
    std::string root = Text(path);
    return root.empty() ? root : root.append(rest);
}

}  // namespace device::Settings

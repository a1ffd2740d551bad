#include "modules/json/json_resource.h"

#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"

bool ReadJsonResource(std::string_view name, const std::function<void(const nlohmann::ordered_json&)>& read) try {
    const auto text = Resources::Read(name);
    if (text) read(nlohmann::ordered_json::parse(*text));
    return text.has_value();
} catch (const nlohmann::ordered_json::exception& error) {
    Debugger::Error("The resource \"{}\" is unreadable: {}", name, error.what());
    return false;
}

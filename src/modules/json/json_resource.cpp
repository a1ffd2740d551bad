#include "modules/json/json_resource.h"

#include <charconv>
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

Color ColorFromJson(const nlohmann::ordered_json& json) {
    const auto text = json.get<std::string>();
    uint32_t digits = 0;
    if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), digits, 16);
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    return hasAlpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255) : Color::Hex(digits);
}

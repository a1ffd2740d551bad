#pragma once

#include <nlohmann/json.hpp>

#include "data/levels/level_fields.h"

// JSON conversions of the level data: `nlohmann::ordered_json(level)`, `json.get<Data::Level>()`. Empty texts are not
// written. In reading, unknown names and nulls are skipped, and a value of the wrong kind throws.
namespace Data {

template <class T>
void WriteMember(nlohmann::ordered_json& object, const char* name, const T& value) {
    if constexpr (std::same_as<T, std::string>)
        if (value.empty()) return;
    object[name] = value;
}

template <class T>
void ReadMember(const nlohmann::ordered_json& object, const char* name, T& value) {
    const auto& members = object.get_ref<const nlohmann::ordered_json::object_t&>();
    const auto found = members.find(name);
    if (found != members.end() && !found->second.is_null()) found->second.get_to(value);
}

template <HasFields T>
void to_json(nlohmann::ordered_json& json, const T& object) {
    json = nlohmann::ordered_json::object();
    Fields<T>::Visit(object, [&](int, const char* name, const auto& value) { WriteMember(json, name, value); });
}

template <HasFields T>
void from_json(const nlohmann::ordered_json& json, T& object) {
    Fields<T>::Visit(object, [&](int, const char* name, auto& value) { ReadMember(json, name, value); });
}

}  // namespace Data

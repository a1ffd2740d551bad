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

// A fraction is cut to a whole number, but one that no int can hold is of the wrong kind: C++ has no int for it.
template <class T>
void CheckFits(const nlohmann::ordered_json& json) {
    if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        constexpr double kBelow = std::numeric_limits<int>::min() - 1.0, kAbove = std::numeric_limits<int>::max() + 1.0;
        if (json.is_number_float() && !(json.get<double>() > kBelow && json.get<double>() < kAbove))
            throw nlohmann::ordered_json::out_of_range::create(406, "The number does not fit an int", &json);
    } else if constexpr (std::same_as<T, std::vector<int>>) {
        if (json.is_array())
            for (const auto& element : json) CheckFits<int>(element);
    }
}

template <class T>
void ReadMember(const nlohmann::ordered_json& object, const char* name, T& value) {
    const auto& members = object.get_ref<const nlohmann::ordered_json::object_t&>();
    const auto found = members.find(name);
    if (found == members.end() || found->second.is_null()) return;
    CheckFits<T>(found->second);
    found->second.get_to(value);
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

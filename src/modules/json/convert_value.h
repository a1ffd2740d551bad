#pragma once

#include <concepts>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

template <class T>
concept PlainValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

// Flags, numbers and texts as one another; a real rounds to the nearest int, halves to even. Nothing for an object or
// array, and for null unless it is read as text. Throws std::invalid_argument for a text that is no T, and
// std::out_of_range for a number that does not fit.
template <PlainValue T>
std::optional<T> ConvertValue(const nlohmann::ordered_json& value);

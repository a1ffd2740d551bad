#include "modules/json/convert_value.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Json = nlohmann::ordered_json;

std::string ToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return BoolText(value.get<bool>());
    return value.is_null() ? "" : value.dump();
}

template <class T>
std::optional<double> ParseAs(const std::string& text) {
    if constexpr (std::same_as<T, int>) return Strings::ToInt(text);
    if constexpr (std::same_as<T, float>) return Strings::ToDouble(text);
    const std::string word = Strings::ToLower(Strings::Trim(text));
    return word == "true" || word == "false" ? std::optional<double>(word == "true") : std::nullopt;
}

template <class T>
double ToNumber(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    if (const auto number = ParseAs<T>(ToText(value))) return *number;
    throw std::invalid_argument("Cannot convert the text " + value.dump());
}

template <class T>
T Narrow(double number) {
    if constexpr (std::same_as<T, bool>) return number != 0;
    if constexpr (std::same_as<T, int>) number = std::nearbyint(number);
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
        throw std::out_of_range(fmt::format("The number {} does not fit", number));
    return static_cast<T>(number);
}

}  // namespace

template <PlainValue T>
std::optional<T> ConvertValue(const Json& value) {
    if (value.is_structured()) return std::nullopt;
    if constexpr (std::same_as<T, std::string>)
        return ToText(value);
    else
        return value.is_null() ? std::nullopt : std::optional(Narrow<T>(ToNumber<T>(value)));
}

template std::optional<bool> ConvertValue(const Json&);
template std::optional<int> ConvertValue(const Json&);
template std::optional<float> ConvertValue(const Json&);
template std::optional<std::string> ConvertValue(const Json&);

/*
 * Turns an event value into text or JSON and reads it back from JSON.
 */
#include "analytics/core/event_value.h"

#include <nlohmann/json.hpp>

#include "analytics/core/analytics_utils.h"
#include "platform/diagnostics/debugger.h"

namespace {

struct Writer {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return BoolText(flag); }
    // A float is formatted as a float, so 0.1f gives "0.1" and not the longer digits of its
    // double.
    std::string operator()(const auto& other) const { return fmt::to_string(other); }
};

}  // namespace

std::string EventValue::Text() const { return std::visit(Writer(), value); }

std::string EventValue::LocalText() const {
    // A text such as "1.5" keeps its point; only real fractions are localized.
    return As<float>() || As<double>() ? AnalyticsUtils::LocalizeNumber(Text()) : Text();
}

void to_json(nlohmann::ordered_json& json, const EventValue& value) {
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (!std::same_as<T, std::monostate>) json = held;
        },
        value.value);
}

void from_json(const nlohmann::ordered_json& json, EventValue& value) {
    // Integers are tested before numbers in general, which include them. A stored float comes back
    // as a double, and an array or object as its JSON text.
    if (json.is_null())
        value = {};
    else if (json.is_boolean())
        value = json.get<bool>();
    else if (json.is_number_integer())
        value = json.get<int64_t>();
    else if (json.is_number())
        value = json.get<double>();
    else
        value = json.is_string() ? json.get<std::string>() : json.dump();
}

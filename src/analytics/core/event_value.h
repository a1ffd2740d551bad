#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One value of an analytics event: a text, a number, a flag, or nothing.
class EventValue {
public:
    EventValue() = default;
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) {
        if (text) value = std::string(text);
    }
    EventValue(bool flag) : value(flag) {}
    EventValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    EventValue(float number) : value(number) {}
    EventValue(double number) : value(number) {}

    bool IsMissing() const { return As<std::monostate>() != nullptr; }
    // Null when it holds something else.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    // The same in every locale: "1.5", "True", and "" for nothing.
    std::string Text() const;
    // With the device's decimal separator.
    std::string LocalText() const;

    friend void to_json(nlohmann::ordered_json& json, const EventValue& value);
    friend void from_json(const nlohmann::ordered_json& json, EventValue& value);

private:
    std::variant<std::monostate, std::string, bool, int64_t, float, double> value;
};

using EventValues = std::vector<EventValue>;

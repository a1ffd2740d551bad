#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>

// One value of any type, or none: the argument of a message, a screen's parameter, a popup's outcome.
// Every kind of text is held as std::string.
class Param {
public:
    Param() = default;

    template <class T>
    requires(!std::same_as<T, Param> && !std::same_as<T, std::nullptr_t>) Param(T given) {
        if constexpr (std::convertible_to<T, std::string_view>)
            value = std::string(given);
        else
            value = std::move(given);
    }

    bool IsNone() const { return !value.has_value(); }

    // Null when it holds something else.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value);
    }

    bool IsText(std::string_view text) const { return As<std::string>() && *As<std::string>() == text; }

private:
    std::any value;
};

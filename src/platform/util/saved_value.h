#pragma once

#include <concepts>
#include <type_traits>

#include "engine/io/prefs.h"

// An int, a float or a text under one preference key, which is saved as soon as it is set.
template <class T>
struct SavedValue {
    T Get(T fallback = {}) const {
        const auto stored = Prefs::Find(key);
        return stored && std::holds_alternative<T>(*stored) ? std::get<T>(*stored) : fallback;
    }

    void Set(std::conditional_t<std::same_as<T, std::string>, std::string_view, T> value) const {
        if constexpr (std::same_as<T, int>)
            Prefs::SetInt(key, value);
        else if constexpr (std::same_as<T, float>)
            Prefs::SetFloat(key, value);
        else
            Prefs::SetString(key, value);
        Prefs::Save();
    }

    bool Exists() const { return Prefs::HasKey(key); }

    std::string_view key;
};

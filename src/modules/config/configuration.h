#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/tasks/task.h"
#include "modules/json/convert_value.h"

namespace VantorModule::ConfigurationSystem {

// The shared modules' read-only settings: one JSON object, loaded at first use. Values are converted to the type asked
// for, as by ConvertValue, whose errors reach the reader; so do those of a file that is no JSON object.
class Configuration {
public:
    static constexpr char FileName[] = "vantormodule.configuration";

    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        if constexpr (PlainValue<T>) return Lookup(key, std::move(defaultValue));
        ReportUnsupported(typeid(T));
        return defaultValue;
    }

    template <class T>
    static Task<T> GetAsync(std::string key, T defaultValue) {
        if (PlainValue<T>) co_await EnsureLoadedAsync();
        co_return Get(key, std::move(defaultValue));
    }

    // The file cannot be changed.
    template <class T>
    static bool Set(std::string_view /*key*/, const T& /*value*/) {
        return false;
    }

    static void LoadOrCreate();
    static Task<> LoadOrCreateAsync();
    // "{}" when there is no such resource.
    static std::string LoadJson();
    static Task<std::string> LoadJsonAsync();

private:
    template <PlainValue T>
    static T Lookup(std::string_view key, T defaultValue);
    static Task<> EnsureLoadedAsync();
    static void ReportUnsupported(const std::type_info& type);
};

}  // namespace VantorModule::ConfigurationSystem

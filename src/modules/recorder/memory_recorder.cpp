#include "modules/recorder/memory_recorder.h"

#include "modules/utility/time_extensions.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Json = IRecorder::Json;
using Value = IRecorder::Value;

template <class T>
Json ToJson(const T& value) {
    return value;
}
Json ToJson(DateTime date) { return Utility::DateTimeExtension::ToExactString(date); }
Json ToJson(const Value& value) {
    return std::visit([](const auto& held) { return ToJson(held); }, value);
}

// What came from a document's JSON text is held as JSON, whatever it was before.
template <class T>
T ReadAs(const Value& held) {
    if (const T* same = std::get_if<T>(&held)) return *same;
    if constexpr (std::same_as<T, int> || std::same_as<T, float>)
        return ConvertValue<T>(ToJson(held)).value();
    else if constexpr (std::same_as<T, DateTime>)
        return Utility::DateTimeExtension::ToExactDateTime(std::get<Json>(held).get<std::string>());
    else
        return ToJson(held).get<T>();
}

}  // namespace

Value MemoryRecorder::Read(const std::string& key, const Value& defaultValue) const {
    return std::visit([&]<class T>(const T&) { return Value(std::in_place_type<T>, ReadAs<T>(records.at(key))); },
                      defaultValue);
}

void MemoryRecorder::ReportFailedRead(const std::string& key, const std::type_info&, const char* reason) const {
    Debugger::Verbose("MemoryRecorder.Get: Invalid Type: {}, {}", key, reason);
}

std::vector<std::string> MemoryDocument::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : records) keys.push_back(key);
    return keys;
}

Json MemoryDocument::Export(const std::string& key) const { return HasKey(key) ? ToJson(records.at(key)) : Json(); }

/*
 * Holds the module settings as one JSON object shared by all readers, and looks up typed values in
 * it. Get reaches Lookup, which loads the object at once if need be; GetAsync loads it first
 * through EnsureLoadedAsync and then takes the same path. Both loads go through Parse, so a
 * dictionary that is set is an object.
 */
#include "modules/config/configuration.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

namespace VantorModule::ConfigurationSystem {
namespace {

using Json = nlohmann::ordered_json;

// Parse runs before the assignment. If it throws, the earlier settings stay, or the dictionary
// stays empty and the next look-up tries to load again.
std::optional<Json> dictionary;

Json Parse(const std::string& text) {
    // Blank text and a literal null both count as no settings and give {}. Text such as [1] parses
    // but is logged and refused, and malformed text throws from parse itself.
    const Json json = Strings::Trim(text).empty() ? Json() : Json::parse(text);
    if (json.is_null()) return Json::object();
    if (json.is_object()) return json;
    Console::Error(text + "을 json 역직렬화할 수 없습니다.");
    throw std::invalid_argument(fmt::format("{} is not a JSON object", Configuration::FileName));
}

}  // namespace

std::string Configuration::LoadJson() { return Resources::Read(FileName).value_or("{}"); }

Task<std::string> Configuration::LoadJsonAsync() {
    // Just the start is put off by a frame; the read itself then runs in one go.
    co_await NextFrame{};
    co_return LoadJson();
}

void Configuration::LoadOrCreate() { dictionary = Parse(LoadJson()); }

Task<> Configuration::LoadOrCreateAsync() {
    const std::string text = co_await LoadJsonAsync();
    dictionary = Parse(text);
}

Task<> Configuration::EnsureLoadedAsync() {
    // When a load is needed, the time includes the frame that LoadJsonAsync waits.
    const auto watch = Stopwatch::Started();
    if (!dictionary) co_await LoadOrCreateAsync();
    Debugger::Verbose("Configuration LoadTime : {0}", watch.Elapsed().count());
}

void Configuration::ReportUnsupported(const std::type_info& type) {
    Console::Error(fmt::format("{0}는 지원되지 않습니다! Dictionary의 기본 타입만 쓸 수 있습니다", TypeName(type)));
}

template <PlainValue T>
T Configuration::Lookup(std::string_view key, T defaultValue) {
    if (!dictionary) LoadOrCreate();
    const auto found = dictionary->find(std::string(key));
    if (found == dictionary->end()) return defaultValue;
    // A missing key gives the default silently, while a value that does not convert is logged
    // first.
    if (auto value = ConvertValue<T>(*found)) return *value;

    Console::Info(fmt::format("{0}로 캐스팅에 실패했습니다 >> key : {1}, value : {2}", TypeName(typeid(T)), key,
                              found->is_null() ? "" : found->dump()));
    return defaultValue;
}

// The body of Lookup is visible in this file alone, so another type that PlainValue admits needs
// its own line here, or its callers will not link.
template bool Configuration::Lookup(std::string_view, bool);
template int Configuration::Lookup(std::string_view, int);
template float Configuration::Lookup(std::string_view, float);
template std::string Configuration::Lookup(std::string_view, std::string);

}  // namespace VantorModule::ConfigurationSystem

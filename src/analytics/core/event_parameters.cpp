/*
 * Carries the parameters of one event from logging to sending. Named ones live in an ordered map,
 * while positional ones wait in an array until Build asks a sender to name them. The router runs
 * CheckAndConvert once and then Build for each chosen sender, so the senders share clean keys but
 * not a copy.
 */
#include "analytics/core/event_parameters.h"

#include "analytics/core/analytics_sender.h"
#include "analytics/core/analytics_utils.h"
#include "platform/diagnostics/debugger.h"
#include "platform/json/simple_json_converter.h"

namespace {

using Json = nlohmann::ordered_json;

Json ObjectOf(const OrderedMap<EventValue>& dict) {
    Json object = Json::object();
    // A missing value is written as null, because its to_json leaves the new element untouched.
    for (const auto& [key, value] : dict) object[key] = value;
    return object;
}

}  // namespace

EventParameters EventParameters::CreateFromStringDict(const TextMap& map) {
    EventParameters parameters;
    for (const auto& [key, text] : map) parameters.Add(key, text);
    return parameters;
}

EventParameters EventParameters::CreateDictFromValues(const EventValues& values) {
    EventParameters parameters;
    // Numbering starts at 1: the values 5 and true become v1="5" and v2="True".
    for (size_t i = 0; i < values.size(); ++i) parameters.Add(fmt::format("v{}", i + 1), values[i].Text());
    return parameters;
}

EventParameters& EventParameters::Add(std::string key, std::string text) {
    dict.Add(std::move(key), std::move(text));
    return *this;
}

EventParameters& EventParameters::Add(std::string key, double number) {
    dict.Add(std::move(key), number);
    return *this;
}

EventParameters& EventParameters::SetValues(EventValues values) {
    array = std::move(values);
    return *this;
}

void EventParameters::AddUserProperties(const TextMap& properties) {
    for (const auto& [key, text] : properties)
        if (Debugger::Assert(!dict.Contains(key), "UserProperty Key " + key + "가 이미 존재합니다.")) Add(key, text);
}

void EventParameters::CheckAndConvert() {
    // Walks a copy, since removing and adding entries would invalidate iterators into dict itself.
    for (const auto snapshot = dict; const auto& [key, value] : snapshot) {
        const std::string cleanKey = AnalyticsUtils::Convert2AlphanumericOrUnderscore(key);
        // "item-id" becomes "item_id". If the clean key is already taken, Add throws, and LogEvent
        // catches that and returns false.
        if (cleanKey != key) {
            dict.Remove(key);
            dict.Add(cleanKey, value);
        }
        // Uses the clean key, as the original one may just have been removed.
        if (value.IsMissing()) dict.Set(cleanKey, "");
    }
}

EventParameters EventParameters::Build(const IAnalyticsSender& sender) const {
    EventParameters copy;
    copy.dict = dict;
    // A named parameter that already uses a positional name, such as "v1", makes Add throw.
    // Deliver catches it, so only this sender misses the event.
    for (const auto named = sender.MakeParamsFromValues(array); const auto& [key, value] : named.dict)
        copy.dict.Add(key, value);
    Debugger::Log("EventParameters Build. sender: {}, value:{}", ToString(sender.AnalyticsType()), copy.ToJson());
    return copy;
}

std::string EventParameters::ToJson() const try {
    return SimpleJsonConverter::Serialize(ObjectOf(dict));
} catch (const std::exception& failure) {
    Debugger::Log("EventParameters ToJson Failed {}", failure.what());
    return {};
}

TextMap EventParameters::ToStringDictionary() const {
    TextMap texts;
    for (const auto& [key, value] : dict) {
        // Running CheckAndConvert beforehand satisfies this, as it turns missing values into empty
        // texts.
        Debugger::Assert(!value.IsMissing(), "EventParameters.ToStringDictionary param.Value is null");
        texts.Add(key, value.LocalText());
    }
    return texts;
}

void to_json(Json& json, const EventParameters& parameters) {
    json = {{"dict", ObjectOf(parameters.dict)}, {"array", parameters.array}};
}

void from_json(const Json& json, EventParameters& parameters) {
    // A member that is absent or of another kind leaves the matching field as it was.
    if (const Json dict = json.value("dict", Json()); dict.is_object())
        for (const auto& [key, value] : dict.items()) parameters.dict.Set(key, value.get<EventValue>());
    if (const Json array = json.value("array", Json()); array.is_array()) parameters.array = array.get<EventValues>();
}

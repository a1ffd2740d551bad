#pragma once

#include "analytics/core/event_value.h"
#include "analytics/core/ordered_map.h"

class IAnalyticsSender;

// The parameters of one event: named ones, and positional values that each sender names for itself.
class EventParameters {
public:
    static EventParameters CreateFromStringDict(const TextMap& map);
    // "v1" to "vN", as texts.
    static EventParameters CreateDictFromValues(const EventValues& values);

    // These throw std::invalid_argument for a key that is taken.
    EventParameters& Add(std::string key, std::string text);
    EventParameters& Add(std::string key, double number);
    EventParameters& SetValues(EventValues values);
    // A key that is taken fails an assert and keeps its value.
    void AddUserProperties(const TextMap& properties);

    // Leaves only keys that every sender accepts, and no missing values. A renamed key moves to the end.
    void CheckAndConvert();
    // That sender's own copy, with the positional values named.
    EventParameters Build(const IAnalyticsSender& sender) const;

    // These two give the named parameters only.
    std::string ToJson() const;
    TextMap ToStringDictionary() const;

    OrderedMap<EventValue> dict;
    EventValues array;
};

// Both members, for keeping an event until the next run.
void to_json(nlohmann::ordered_json& json, const EventParameters& parameters);
void from_json(const nlohmann::ordered_json& json, EventParameters& parameters);

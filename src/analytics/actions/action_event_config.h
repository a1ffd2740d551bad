#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

// What the publisher may change about one action event without a new build.
struct ActionEventConfig {
    std::string key;
    int cv30BoundaryValue = 0;
};

// A source of such settings.
class ActionEventConfigHelper {
public:
    virtual ~ActionEventConfigHelper() = default;

    virtual const std::vector<ActionEventConfig>& Configs() const = 0;
    virtual void Init() = 0;

    Event<const ActionEventConfigHelper&> OnFetchComplete;
};

#pragma once

#include "analytics/actions/action_event_base.h"

// Fires once, and only within a day of the installation, when the counting event that it follows reaches a boundary.
class ActionEventCV30Base final : public ActionEventBase {
public:
    ActionEventCV30Base(std::string key, std::string relatedEventKey);

    void Start() override;

private:
    void OnChangeRelatedEvent(const ActionEventBase& relatedEvent, int value);
    // The remote configuration's, else the related event's first threshold.
    int BoundaryForSend(const ActionEventBase& relatedEvent) const;

    std::string relatedEventKey;
};

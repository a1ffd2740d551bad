/*
 * Turns the rise of another event's counter into a single event of its own. Start subscribes to
 * the related event; each change is compared with the boundary, and reaching it sets this counter
 * to 1, which makes the base class send the bare key. Later calls of SetValue(1) change nothing.
 */
#include "analytics/actions/action_event_cv30_base.h"

#include "analytics/actions/action_event_manager.h"
#include "platform/diagnostics/debugger.h"

ActionEventCV30Base::ActionEventCV30Base(std::string key, std::string relatedEventKey)
    : ActionEventBase({.key = std::move(key), .type = ActionEventType::INST}),
      relatedEventKey(std::move(relatedEventKey)) {}

void ActionEventCV30Base::Start() {
    // An expired event never needs the subscription. The limit is tested again on each change,
    // since it can pass while the game runs.
    if (IsTimeout()) return;
    ActionEventBase* related = ActionEventManager::GetActionEvent(relatedEventKey);
    if (!related) return;
    related->OnChangeValue.Subscribe(
        *this, [this, related](const std::string&, int value) { OnChangeRelatedEvent(*related, value); });
}

void ActionEventCV30Base::OnChangeRelatedEvent(const ActionEventBase& relatedEvent, int value) {
    if (!IsTimeout() && value >= BoundaryForSend(relatedEvent)) SetValue(1);
}

int ActionEventCV30Base::BoundaryForSend(const ActionEventBase& relatedEvent) const {
    // Read on each change, so a configuration that arrives after Start counts from the next
    // change.
    if (Config) return Config->cv30BoundaryValue;
    Debugger::Log("ActionEventCV30Base::BoundaryForSend _ config is null");
    return relatedEvent.FirstPostfixValue();
}

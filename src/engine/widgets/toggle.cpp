/*
 * Keeps an on-off state and shows it by swapping two looks. Clicks and both setters end in Switch,
 * which also turns off the rest of the group when this toggle goes on.
 */
#include "engine/widgets/toggle.h"

void Toggle::SetOn(bool on) { Switch(on, true); }
void Toggle::SetOnSilently(bool on) { Switch(on, false); }

void Toggle::OnCreated() {
    subscriptions += Object().GetOrAdd<TouchItem>().clicked.Subscribe([this] { OnClick(); });
    ShowState();
}

void Toggle::OnClick() {
    // In a group that does not allow none, a click on the toggle that is on has no effect.
    const bool mustStayOn = isOn && group && !group->allowsNone;
    if (!IsRunning() || mustStayOn) return;
    SetOn(!isOn);
    flipped.Raise();
}

void Toggle::Switch(bool on, bool isAnnounced) {
    const bool hasChanged = std::exchange(isOn, on) != on;
    ShowState();
    if (on && group) {
        // The others are passed false, so their calls skip this loop and the recursion ends there.
        // Their changed events come before this toggle's own.
        for (Toggle* other : group->Object().GetAllInChildren<Toggle>(Search::All))
            if (other != this && other->group == group) other->Switch(false, isAnnounced);
    }
    if (hasChanged && isAnnounced) changed.Raise(on);
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

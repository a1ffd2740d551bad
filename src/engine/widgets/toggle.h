#pragma once

#include "engine/widgets/touch_item.h"

// Toggles below its object that name it as their group: switching one on switches the others off.
class ToggleGroup final : public Component {
public:
    bool allowsNone = false;
};

// An on-off switch, flipped by clicks on the TouchItem of its object.
class Toggle final : public Component {
public:
    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    // Shown while on, and while off. Either may be empty.
    Handle<SceneObject> onLook, offLook;
    Handle<ToggleGroup> group;

    Event<bool> changed;
    // After a click has flipped it.
    Event<> flipped;

private:
    void OnCreated() override;
    void OnFirstFrame() override { ShowState(); }
    void OnClick();
    void Switch(bool on, bool isAnnounced);
    void ShowState();

    bool isOn = false;
};

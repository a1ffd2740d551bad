#pragma once

#include "engine/draw/label.h"
#include "engine/widgets/toggle.h"
#include "modules/pool/recycler.h"

// Shows an object for as long as the toggle on its own object is on.
class ToggleActivator : public Component {
public:
    virtual void OnValueChanged(bool changed);

    Handle<SceneObject> activationObject;

private:
    void OnCreated() override;
};

// One tab of a strip. The cheat pad takes its tabs from the pool.
class CheatPadTabView final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "CheatPadTabView";

    // Furnishes an empty object.
    static CheatPadTabView& Build(SceneObject& root);
    // Sets the group's active tabs side by side across a form's width.
    static void Arrange(ToggleGroup& strip);

    void Init(std::string title, SceneObject& activatorTarget, ToggleGroup& toggleGroup, bool isOn);
    void Release() override;

    Handle<Label> titleText;
    Handle<ToggleActivator> toggleActivator;
    Handle<Toggle> toggle;

private:
    void SetWidth(float width);
};

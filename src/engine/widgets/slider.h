#pragma once

#include "engine/draw/sprite.h"
#include "engine/widgets/touch_item.h"

// A value set by dragging along a horizontal track, centred on the object, which carries a TouchItem.
class Slider final : public Component {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    float min = 0, max = 1;
    bool wholeNumbers = false;
    float length = 4;
    Handle<SceneObject> thumb;
    // Grows from the track's left end.
    Handle<Sprite> fill;

    Event<float> changed;

private:
    void OnCreated() override;
    void OnFrame() override;
    void FollowPointer();
    void ShowValue();

    bool isHeld = false;
    float value = 0;
};

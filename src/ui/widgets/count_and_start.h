/*
 * Holds the pictures and times of a count-down; set them before `StartCount`, which reads them
 * once, while it builds the sequence.
 */
#pragma once

#include "engine/draw/sprite.h"

// A count-down that pops one picture after another.
class CountAndStart final : public Component {
public:
    void Init();
    Sequence StartCount(Action callback = {});
    bool IsCountEnd() const { return isCountEnd; }

    Handle<Sprite> countObject;
    std::vector<std::string> spriteNames;
    float scaleUpDuration = 0.6f;
    float scaleDownDuration = 0.4f;
    float changeInterval = 0.1f;

private:
    bool isCountEnd = false;
};

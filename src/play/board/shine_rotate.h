#pragma once

#include "engine/scene/component.h"

// Turns its object about its own axes, in degrees a second.
class ShineRotate final : public Component {
public:
    float xSpeed = 0, ySpeed = 0, zSpeed = 0;

private:
    void OnFrame() override;
};

// Light and particles.
#pragma once

#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "style/palette.h"

namespace style {

// Turns its object for as long as it runs.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

    float degreesPerSecond;

protected:
    void OnFrame() override;
};

// Slowly turning sunbeams, and a soft round light, to put behind a reward.
Sprite& AddRays(SceneObject& parent, Place at, float diameter = 18, Color color = Color::Hex(0xFFE9B0, 0.45f));
Sprite& AddGlow(SceneObject& parent, Place at, float diameter, Color color = kGold);
// The turning ring that says "wait".
Sprite& AddSpinner(SceneObject& parent, Place at, float diameter = 1.25f, Color color = kWhite);

// All of these play whenever they are activated. For one that waits for Play, clear `settings.playsWhenActivated`.

// A shower over the whole view, for a few seconds.
Particles& AddConfetti(SceneObject& parent);
// One burst of sparks that fly about that far.
Particles& AddSparkles(SceneObject& parent, Place at = {}, float reach = 1.5f);
// Endless glints within an area.
Particles& AddTwinkles(SceneObject& parent, Place at, Vec2 area);
// Endless snow over the whole view.
Particles& AddSnowfall(SceneObject& parent);

}  // namespace style

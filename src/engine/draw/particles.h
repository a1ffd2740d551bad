#pragma once

#include "engine/draw/drawable.h"

namespace engine {
struct AtlasSprite;
}

// Each particle draws its own value from such a range.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min, max;
};

struct ParticleSettings {
    // Each particle takes one of the sprites and one of the colours.
    std::vector<std::string> sprites;
    std::vector<Color> colors{Color::White()};

    // Emits the burst at once, then `rate` particles a second for the duration.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loops = false;
    bool playsWhenActivated = false;
    // A looping system starts as if it had been running for a while.
    bool isPrewarmed = false;
    // The box around the origin in which particles are born.
    Vec2 area;

    FloatRange lifetime = 1;
    FloatRange speed = 1;
    FloatRange direction{0, 360};
    FloatRange size = 0.3f;
    FloatRange spin = 0;
    Vec2 gravity;
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    // Size at the end of life, relative to the start.
    float endScale = 1;
    // Shares of the lifetime.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    // Particles stay behind when the object moves.
    bool staysInWorld = false;
    bool isAdditive = false;
};

// Sparks, confetti and snow. Deactivating it removes its particles. It does not draw on the game's random numbers.
class Particles final : public Drawable {
public:
    explicit Particles(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    void Play();
    // Stops emitting; living particles play out.
    void Stop();
    void Clear();
    // Emitting, or still has particles.
    bool IsPlaying() const;

    Rect LocalBounds() const override;
    void Paint(engine::Painter& painter) const override;

    ParticleSettings settings;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin;
        float age, lifetime;
        Color color;
        const engine::AtlasSprite* sprite;
    };

    void Advance(float seconds);
    void Emit(int count);

    std::vector<Particle> particles;
    bool isEmitting = false;
    float elapsed = 0;
    // The fraction of a particle that the rate has earned so far.
    float due = 0;
};

// A ribbon that follows its object through the world, narrowing and fading towards its tail.
class Trail final : public Drawable {
public:
    Trail(float width, float seconds) : width(width), seconds(seconds) {}

    void Clear();

    Rect LocalBounds() const override;
    void Paint(engine::Painter& painter) const override;

    float width;
    float seconds;
    bool isEmitting = true;

protected:
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vec2 world;
        double time;
    };

    // Oldest first.
    std::vector<Point> points;
};

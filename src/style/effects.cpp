/*
 * Adds turning sprites and ready-made particle emitters. AddParticles keeps the area and rates it
 * is given, for effects tied to a place. AddWeather serves the effects that fill the view: its
 * FrameLayout callback rewrites the live settings to suit the view's size. Both force
 * `playsWhenActivated` on, so a caller who wants otherwise must change the settings of the emitter
 * that comes back.
 */
#include "style/effects.h"

#include "engine/time/clock.h"
#include "engine/widgets/anchors.h"
#include "style/pieces.h"

namespace style {
namespace {

Particles& AddParticles(SceneObject& parent, std::string name, Place at, ParticleSettings settings) {
    settings.playsWhenActivated = true;
    return parent.AddChild(std::move(name), at).Add<Particles>(std::move(settings));
}

// Particles that are born all over the view, and as densely in any window. Their rates are for the default view.
Particles& AddWeather(SceneObject& parent, std::string name, Place at, ParticleSettings settings) {
    // Lives until the function returns, and so spans the adding of both the FrameLayout and the
    // Particles that its callback reaches for.
    const Building building;
    SceneObject& object = parent.AddChild(std::move(name), at);
    // The burst and rate are copied before `settings` is moved away. Each call scales these
    // originals, not the live values, so repeated resizing does not compound.
    FrameLayout& layout = object.Add<FrameLayout>([&object, burst = settings.burst, rate = settings.rate](Rect) {
        const Vec2 view = Camera::Of(object)->ViewSize();
        // A view of 15 x 20 against the design's 11.25 x 20 gives 4/3, which turns confetti's
        // burst of 45 into 60. The burst is cut to a whole number; the rate keeps its fraction.
        const float density = view.x * view.y / (Camera::kDesignSize.x * Camera::kDesignSize.y);
        ParticleSettings& live = object.Get<Particles>()->settings;
        live.area = view;
        live.burst = int(burst * density);
        live.rate = rate * density;
    });
    settings.playsWhenActivated = true;
    return layout.Object().Add<Particles>(std::move(settings));
}

std::vector<Color> SparkColors() { return {kWhite, kGold, Color::Hex(0xFFF3B0)}; }

}  // namespace

// The remainder keeps the angle within one turn, so a float loses no precision however long it
// runs. It keeps its sign too: -365 becomes -5, the same heading.
void Spin::OnFrame() { SetLocalRotation(std::fmod(LocalRotation() + degreesPerSecond * Time::Delta(), 360.f)); }

Sprite& AddRays(SceneObject& parent, Place at, float diameter, Color color) {
    Sprite& rays = AddSprite(parent, "rays", at, Vec2(diameter), color);
    // One turn takes 40 seconds; the spinner's takes about 1.1.
    rays.Object().Add<Spin>(-9.f);
    return rays;
}

Sprite& AddGlow(SceneObject& parent, Place at, float diameter, Color color) {
    return AddSprite(parent, "glow", at, Vec2(diameter), color);
}

Sprite& AddSpinner(SceneObject& parent, Place at, float diameter, Color color) {
    Sprite& spinner = AddSprite(parent, "spinner", at, Vec2(diameter), color);
    spinner.Object().Add<Spin>(-330.f);
    return spinner;
}

// In the default view that is 45 pieces at once and about 22 x 2.5 = 55 more. The last are gone
// some 6 seconds after the start: 2.5 of emission plus a life of up to 3.6. No area is given, as
// AddWeather sets it.
Particles& AddConfetti(SceneObject& parent) {
    return AddWeather(parent, "confetti", {0, 6},
                      {.sprites = {"confetti"},
                       .colors = {kPastels.begin(), kPastels.end()},
                       .burst = 45,
                       .rate = 22,
                       .duration = 2.5f,
                       .lifetime = {2.2f, 3.6f},
                       .speed = {1.5f, 4},
                       .direction = {210, 330},
                       .size = {0.26f, 0.42f},
                       .spin = {-320, 320},
                       .gravity = {0, -2.2f},
                       .drag = 0.5f,
                       .fadeIn = 0.06f});
}

// `reach` scales the speed, not the lifetime: at 1.5 the sparks start at 1.5 to 3.6 units a
// second, and drag shortens their flight.
Particles& AddSparkles(SceneObject& parent, Place at, float reach) {
    return AddParticles(parent, "sparkles", at,
                        {.sprites = {"sparkle"},
                         .colors = SparkColors(),
                         .burst = 14,
                         .duration = 0.1f,
                         .lifetime = {0.45f, 0.75f},
                         .speed = {reach, reach * 2.4f},
                         .size = {0.3f, 0.6f},
                         .spin = {-120, 120},
                         .drag = 0.9f,
                         .endScale = 0.3f,
                         .fadeOut = 0.5f});
}

Particles& AddTwinkles(SceneObject& parent, Place at, Vec2 area) {
    return AddParticles(parent, "twinkles", at,
                        {.sprites = {"sparkle"},
                         .colors = SparkColors(),
                         .rate = std::clamp(area.x * area.y * 0.3f, 4.f, 12.f),
                         .loops = true,
                         .area = area,
                         .lifetime = {0.7f, 1.2f},
                         .speed = {0, 0.25f},
                         .size = {0.25f, 0.55f},
                         .spin = {-40, 40},
                         .endScale = 0.5f,
                         .fadeIn = 0.35f,
                         .fadeOut = 0.5f});
}

// With lives of 4 to 7 seconds, some 70 flakes are in the air at once in the default view. Without
// the prewarming the sky would start empty and take seconds to fill.
Particles& AddSnowfall(SceneObject& parent) {
    return AddWeather(parent, "snowfall", {0, 2},
                      {.sprites = {"snowflake"},
                       .colors = {kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0.55f)},
                       .rate = 13,
                       .loops = true,
                       .isPrewarmed = true,
                       .lifetime = {4, 7},
                       .speed = {0.6f, 1.3f},
                       .direction = {248, 280},
                       .size = {0.1f, 0.26f},
                       .fadeIn = 0.2f});
}

}  // namespace style

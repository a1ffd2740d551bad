/*
 * Runs a particle effect: gives particles random starting values, moves and ages them, and paints
 * them as tinted, turned sprites. Play restarts the timing and fires the first burst; after that
 * OnFrame drives Advance, which moves the living, removes the expired and then emits new ones.
 * Positions are in world or local space depending on `staysInWorld`, and Emit, LocalBounds and
 * Paint have to agree on which.
 */
#include "engine/draw/particles.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/draw/paint/atlas.h"
#include "engine/draw/paint/color_math.h"
#include "engine/draw/paint/painter.h"
#include "engine/time/clock.h"

using namespace engine;

namespace {

// Births beyond this number are dropped, not postponed.
constexpr size_t kMostParticles = 2000;
constexpr float kPrewarmStep = 1 / 15.f;

// Apart from the game's random numbers, so that an effect never changes what a seed plays like.
std::minstd_rand& Dice() {
    // Shared by all effects and seeded with the default, so the sequence is the same whenever the
    // program starts.
    static std::minstd_rand dice;
    return dice;
}

float Pick(FloatRange range) { return std::lerp(range.min, range.max, std::generate_canonical<float, 24>(Dice())); }

template <class T>
T Pick(const std::vector<T>& choices, T otherwise) {
    return choices.empty() ? otherwise : choices[Dice()() % choices.size()];
}

float AlphaAt(float shareOfLife, const ParticleSettings& settings) {
    // The fades are shares of the lifetime: with a fadeIn of 0.2, a particle at 0.1 of its life
    // has half its alpha. Zero means no fade and must not be divided by.
    const float rising = settings.fadeIn > 0 ? shareOfLife / settings.fadeIn : 1;
    const float falling = settings.fadeOut > 0 ? (1 - shareOfLife) / settings.fadeOut : 1;
    return std::min({rising, falling, 1.f});
}

}  // namespace

void Particles::Play() {
    // A lone burst without a rate stops emitting at once, and IsPlaying stays true until its
    // particles are gone. Particles from an earlier run live on.
    isEmitting = settings.loops || settings.rate > 0;
    elapsed = due = 0;
    Emit(settings.burst);
    if (!settings.loops || !settings.isPrewarmed) return;
    // Runs for the longest lifetime, so that the effect appears already under way: 2 seconds take
    // about 30 steps.
    for (float time = 0; time < settings.lifetime.max; time += kPrewarmStep) Advance(kPrewarmStep);
}

void Particles::Stop() { isEmitting = false; }

void Particles::Clear() { particles.clear(); }

bool Particles::IsPlaying() const { return isEmitting || !particles.empty(); }

void Particles::OnActivated() {
    if (settings.playsWhenActivated) Play();
}

void Particles::OnDeactivated() {
    Stop();
    Clear();
}

void Particles::OnFrame() {
    if (IsPlaying()) Advance(Time::Delta());
}

void Particles::Advance(float seconds) {
    // Held at zero so that strong drag over a long frame stops a particle instead of reversing it:
    // a drag of 4 over half a second would give -1.
    const float keptSpeed = std::max(0.f, 1 - settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + settings.gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Before emitting, so that the expired make room under the limit.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!isEmitting) return;

    // The fraction carries over between frames. At a rate of 20 and frames of 0.02 seconds, 0.4
    // falls due each time; the third frame reaches 1.2, emits one and keeps 0.2.
    due += settings.rate * seconds;
    Emit(int(due));
    due -= std::floor(due);
    elapsed += seconds;
    if (elapsed < settings.duration) return;
    // Time beyond the duration isn't carried over, so a long step ends one round at most.
    elapsed = 0;
    isEmitting = settings.loops;
    if (isEmitting) Emit(settings.burst);
}

void Particles::Emit(int count) {
    for (; count > 0 && particles.size() < kMostParticles; --count) {
        const Vec2 birthplace = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        // Painting in world space leaves out the object's transform, so its rotation has to go
        // into the direction at birth.
        const float direction = Pick(settings.direction) + (settings.staysInWorld ? Rotation() : 0);
        const float spin = Pick(settings.spin);
        // Particles that don't spin stay upright. The lifetime is kept above zero because Paint
        // divides by it.
        particles.push_back({.position = settings.staysInWorld ? Vec2(ToWorld(birthplace)) : birthplace,
                             .velocity = Rotated({Pick(settings.speed), 0}, direction),
                             .size = Pick(settings.size),
                             .angle = spin == 0 ? 0 : Pick({0, 360}),
                             .spin = spin,
                             .age = 0,
                             .lifetime = std::max(Pick(settings.lifetime), 1e-3f),
                             .color = Pick(settings.colors, Color::White()),
                             .sprite = Atlas::FindOrReport(Pick<std::string>(settings.sprites, "white"))});
    }
}

Rect Particles::LocalBounds() const {
    // The birth area counts even while there are no particles.
    Rect bounds = Rect::Around({}, settings.area);
    for (const Particle& particle : particles) {
        const Vec2 at = settings.staysInWorld ? Vec2(ToLocal(particle.position)) : particle.position;
        bounds = bounds.Joined(Rect::Around(at, Vec2(particle.size)));
    }
    return bounds;
}

void Particles::Paint(Painter& painter) const {
    // These positions are in the world already, so the object's transform set by Begin must not
    // apply.
    if (settings.staysInWorld) painter.SetSpace({});
    Triangles triangles;
    for (const Particle& particle : particles) {
        if (!particle.sprite) continue;
        const float shareOfLife = particle.age / particle.lifetime;
        const Vec2 shape = particle.sprite->info.size;
        // The longer side gets the particle's size: a 64 by 32 picture at size 2, halfway through
        // life with an endScale of 0, measures 1 by 0.5.
        const Vec2 size =
            shape / std::max(shape.x, shape.y) * particle.size * std::lerp(1.f, settings.endScale, shareOfLife);
        const Color color = Faded(Tinted(particle.color, GetColor()), AlphaAt(shareOfLife, settings));
        const Picture& picture = Atlas::PicturesOf(*particle.sprite).whole;

        triangles.clear();
        AddRect(triangles, Rect::Around({}, size), picture.WholeUv(), color);
        // `up` is `right` turned by a quarter, so the corners turn about the particle's centre
        // without distortion.
        const Vec2 right = Rotated({1, 0}, particle.angle), up(-right.y, right.x);
        for (Corner& corner : triangles) corner.at = particle.position + right * corner.at.x + up * corner.at.y;
        painter.Fill(triangles, picture, settings.isAdditive ? Blend::Additive : Blend::Normal);
    }
}

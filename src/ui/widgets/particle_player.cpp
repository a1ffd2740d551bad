/*
 * Starts the main systems and books the player's return to its pool for when the longest is over.
 */
#include "ui/widgets/particle_player.h"

namespace {
constexpr int kParticleOrder = 10;
}

void ParticlePlayer::OnCreated() {
    for (const auto* systems : {&particleSystems, &subParticleSystems})
        for (const auto& system : *systems) system->sortingOrder = kParticleOrder;
}

float ParticlePlayer::Play() {
    float seconds = 0;
    for (const auto& system : particleSystems) {
        system->Play();
        // The last particle may be born as emission ends: 2 seconds plus a lifetime of up to 1.5
        // give 3.5.
        seconds = std::max(seconds, system->settings.duration + system->settings.lifetime.max);
    }
    pendingReturn.Stop();
    pendingReturn = CallLater(*this, seconds, [this] { KSPool::Abandon(Object()); });
    return seconds;
}

void ParticlePlayer::Release() {
    pendingReturn.Stop();
    KSRecycler::Release();
}

/*
 * Ties a timeline to a pooled effect's life, so that neither outlasts the other.
 */
#include "play/effects/play_effect.h"

#include "ui/motion/tween_ext.h"

void PlayEffect::CallOffAll() {
    // The check passes over effects that are no longer in use.
    for (SceneObject* effect : KSPool::GetUsingItems<PlayEffect>())
        if (Pool::IsOccupied(*effect)) KSPool::Abandon(*effect);
}

void PlayEffect::Release() {
    // Otherwise the timeline would go on moving a pooled object.
    Stop();
    KSRecycler::Release();
}

Sequence PlayEffect::Begin(std::string_view idPrefix) {
    Stop();
    return Sequence(playing).Id(TweenId(idPrefix, *this));
}

Sequence PlayEffect::ThenReturnToPool(Sequence timeline) {
    return timeline.OnComplete([this] { KSPool::Abandon(*this); });
}

#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/draw/veil.h"

// Celebrates a completed group: its badge pops up over the whole screen, then flies to its place in the list.
class GroupClearAnimation final : public Component {
public:
    // The badge's scale when it has landed.
    static constexpr float kLandedScale = 0.35f;

    void Init() { SetActive(false); }
    // The position is in the world. Hiding the ceremony ends it without the callback.
    void Play(const std::string& name, Vec3 toPosition, Sequence showBadgeAnimation, Action callback);

    Handle<Veil> curtain;
    Handle<Sprite> shine, clearBadge;
    Handle<Label> congrats, firstDesc, groupName;
    Handle<SceneObject> secondDesc, confetti;

private:
    void OnDeactivated() override { ceremony.Kill(); }

    void Prepare();
    void AppendEntrance();
    void AppendExit(Vec3 toPosition, Sequence showBadgeAnimation);

    Sequence ceremony;
};

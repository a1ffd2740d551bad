#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

class SceneObject;

// What a scene object and its components have in common: the object's name, activity and transform. So a label can
// be moved, scaled or hidden as `label->ScaleTo(...)`, without going through its object.
class Placed : public Tracked {
public:
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

    SceneObject& Object() const { return *object; }
    const std::string& ObjectName() const;
    // The object's number, unique in this run.
    int InstanceId() const;

    // The object's own flag, and whether it and all its ancestors have it set.
    void SetActive(bool isActive);
    bool IsActiveSelf() const;
    bool IsActive() const;

    SceneObject* Parent() const;
    // Goes to the end of the parent's children; null makes a root. SetParent keeps the world placement, but keeps the
    // local values along an axis on which the new parent has scale 0. AttachTo keeps the local placement.
    void SetParent(SceneObject* parent);
    void AttachTo(SceneObject* parent);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Place place);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);
    Vec3 Position() const;
    void SetPosition(Place place);

    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform);
    Vec3 WorldScale() const;

    // About z. Angles are kept as given, also beyond 360.
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    // About x, y and z; the first two flip a flat thing over.
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 degrees);

    // Multiplies the alpha of all that is drawn on and under the object.
    float Opacity() const;
    void SetOpacity(float opacity);

    Vec3 ToWorld(Place local) const;
    Vec3 ToLocal(Place world) const;

    // Tweens of the transform, owned by the object.
    Tween MoveTo(Vec3 world, float duration);
    Tween MoveXTo(float worldX, float duration);
    Tween MoveYTo(float worldY, float duration);
    Tween LocalMoveTo(Vec3 local, float duration);
    Tween LocalMoveXTo(float x, float duration);
    Tween LocalMoveYTo(float y, float duration);
    Tween ScaleTo(Vec3 scale, float duration);
    Tween ScaleTo(float uniform, float duration);
    Tween ScaleXTo(float x, float duration);
    Tween ScaleYTo(float y, float duration);
    // Turn all the way to the given local angle: 720 from 0 is two turns.
    Tween RotateTo(float degrees, float duration);
    Tween RotateTo(Vec3 degrees, float duration);
    Tween OpacityTo(float opacity, float duration);
    Tween ShakePosition(const Shake& shake);
    Tween ShakeRotation(const Shake& shake);
    Tween ShakeScale(const Shake& shake);
    Tween JumpTo(Vec3 world, float height, int jumps, float duration);
    Tween LocalJumpTo(Vec3 local, float height, int jumps, float duration);
    // From where it stands through the points, at even speed before easing.
    Tween FollowPath(std::vector<Vec3> world, float duration, PathType type = PathType::CatmullRom);
    Tween FollowLocalPath(std::vector<Vec3> local, float duration, PathType type = PathType::CatmullRom);

    // Kills the tweens that the object or any of its components own.
    void KillTweens();

protected:
    Placed() = default;
    ~Placed() = default;

private:
    friend class SceneObject;

    SceneObject* object = nullptr;
};

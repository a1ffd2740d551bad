#pragma once

#include "engine/scene/scene_object.h"

// Changes to some coordinates of a placement that keep the others.
namespace Kestrova::TransformExt {

inline void SetLocalPositionXY(Placed& tr, float x, float y) { tr.SetLocalPosition({x, y, tr.LocalPosition().z}); }
inline void SetLocalScaleXY(Placed& tr, float x, float y) { tr.SetLocalScale(Vec3(x, y, tr.LocalScale().z)); }

inline void SetLocalPositionX(Placed& tr, float value) { tr.SetLocalX(value); }
inline void SetLocalPositionY(Placed& tr, float value) { tr.SetLocalY(value); }
inline void SetLocalPositionZ(Placed& tr, float value) { tr.SetLocalZ(value); }

inline void AddLocalPositionX(Placed& tr, float value) { tr.SetLocalX(tr.LocalPosition().x + value); }
inline void AddLocalPositionY(Placed& tr, float value) { tr.SetLocalY(tr.LocalPosition().y + value); }
inline void AddLocalPositionZ(Placed& tr, float value) { tr.SetLocalZ(tr.LocalPosition().z + value); }

// Null when there is no such child, or it has no such component.
template <class T>
T* GetChildComponentNamed(const SceneObject& parent, std::string_view path) {
    const SceneObject* child = parent.Find(path);
    return child ? child->Get<T>() : nullptr;
}

}  // namespace Kestrova::TransformExt

/*
 * Tracks whether an item is pressed, and raises down and up as that begins and ends.
 */
#include "engine/widgets/touch_item.h"

TouchItem& TouchItem::AddTo(SceneObject& object, Vec2 size) {
    object.Add<BoxCollider>(size);
    return object.GetOrAdd<TouchItem>();
}

void TouchItem::Press() {
    isPressed = true;
    down.Raise();
}

void TouchItem::LetGo() {
    // However often LetGo is called, up is raised once for a press.
    if (std::exchange(isPressed, false)) up.Raise();
}

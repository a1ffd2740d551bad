#pragma once

#include "modules/pool/pool.h"

// An item of the class's template, upright at the parent's origin and whole, whatever its last use left behind.
template <class T>
T& TakeFromPool(SceneObject* parent) {
    T& item = *Handle<T>(KSPool::GetItem<T>(T::kTemplate, parent));
    item.SetLocalPosition({});
    item.SetLocalAngles({});
    item.SetLocalScale(1);
    item.SetOpacity(1);
    return item;
}

template <class T>
T& TakeFromPool(SceneObject& parent) {
    return TakeFromPool<T>(&parent);
}

// Hands the items back and empties the list.
template <class T>
void AbandonAll(std::vector<Handle<T>>& items) {
    for (const Handle<T>& item : std::exchange(items, {}))
        if (item) KSPool::Abandon(*item);
}

#pragma once

#include "engine/scene/scene_object.h"

// Pops the touch items under its object in, row by row, whenever the object is activated.
class ChainPopBuilder final : public Component {
public:
    enum class Y_DIRECTION { UP, DOWN };

    Y_DIRECTION direction = Y_DIRECTION::DOWN;
    float delaySecOnStart = 0;
    float popIntervalSec = 0.03f;
    // Items of the same name as one of these are left alone.
    std::vector<Handle<SceneObject>> ignoreList;

private:
    struct Item {
        Handle<SceneObject> object;
        Vec3 scale;
    };

    void OnCreated() override { Init(); }
    void OnActivated() override { StartRoutine(CoPopAll()); }
    void Init();
    bool IsIgnored(const SceneObject& object) const;
    Routine CoPopAll();
    Sequence Pop(const Item& item);

    std::vector<Item> items;
    Sequence pops;
};

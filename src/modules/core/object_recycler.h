#pragma once

#include "engine/scene/templates.h"

// A private stock of copies of one template, of which the inactive ones are free. It never destroys them.
class ObjectRecycler {
public:
    ObjectRecycler() = default;
    ObjectRecycler(Template recipe, int totalObjectsAtStart) { Init(std::move(recipe), totalObjectsAtStart, {}); }

    // Each starts a new stock.
    void Init() { Init(parent); }
    void Init(Handle<SceneObject> newParent) { Init(objectToRecycle, totalObjectsAtStart, newParent); }
    void Init(Template recipe, int count, Handle<SceneObject> newParent);

    // Activates a free copy or a new one. Null without a template.
    SceneObject* NextFree();
    void FreeObject(SceneObject& object);
    // Without the event.
    void FreeAll();

    // With the number of free copies and of all.
    Event<int, int> onObjectRecyclerChanged;

private:
    SceneObject* AddCopy();
    void ForgetDestroyedCopies();
    void ReportChange();

    Template objectToRecycle;
    int totalObjectsAtStart = 0;
    Handle<SceneObject> parent;
    std::vector<Handle<SceneObject>> objectList;
};

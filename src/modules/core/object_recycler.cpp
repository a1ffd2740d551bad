#include "modules/core/object_recycler.h"

#include "platform/diagnostics/debugger.h"

namespace {

bool IsFree(const Handle<SceneObject>& copy) { return !copy->IsActiveSelf(); }

}  // namespace

void ObjectRecycler::Init(Template recipe, int count, Handle<SceneObject> newParent) {
    objectToRecycle = std::move(recipe);
    totalObjectsAtStart = count;
    parent = newParent;
    objectList.clear();
    for (int i = 0; i < count; ++i) AddCopy();
    FreeAll();
}

SceneObject* ObjectRecycler::NextFree() {
    ForgetDestroyedCopies();
    const auto free = std::ranges::find_if(objectList, IsFree);
    SceneObject* copy = free == objectList.end() ? AddCopy() : free->Get();
    if (!copy) return nullptr;
    copy->SetActive(true);
    ReportChange();
    return copy;
}

void ObjectRecycler::FreeObject(SceneObject& object) {
    object.SetActive(false);
    ReportChange();
}

void ObjectRecycler::FreeAll() {
    ForgetDestroyedCopies();
    for (const auto& copy : objectList) copy->SetActive(false);
}

SceneObject* ObjectRecycler::AddCopy() {
    if (!Debugger::Assert(bool(objectToRecycle), "ObjectRecycler has no template")) return nullptr;
    return objectList.emplace_back(objectToRecycle.Instantiate(parent.Get())).Get();
}

void ObjectRecycler::ForgetDestroyedCopies() { std::erase(objectList, Handle<SceneObject>()); }

void ObjectRecycler::ReportChange() {
    ForgetDestroyedCopies();
    onObjectRecyclerChanged.Raise(static_cast<int>(std::ranges::count_if(objectList, IsFree)),
                                  static_cast<int>(objectList.size()));
}

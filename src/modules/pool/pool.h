#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/pool/recycler.h"

// Lends out objects made from the engine's templates and takes them back for reuse. Names ignore case.
//
//     Templates::Register("Letter", [](SceneObject& root) { root.Add<Letter>(); });  // Letter is a KSRecycler
//     Letter* letter = KSPool::GetItem<Letter>("Letter", board);
//     KSPool::Abandon(*letter);
namespace Pool {

// The resource "KSPoolSetting".
struct Settings {
    // Registered when the pool starts.
    std::vector<std::string> templates;
    // Where templates are looked up by name.
    std::string templatePath;
};

enum class CLEARFLAG { NONE, DONTCLEAR };
inline CLEARFLAG clearFlag = CLEARFLAG::NONE;

const Settings& Instance();
// Fetches the settings ahead of their first use.
inline void Initialize() { Instance(); }

// Whether the template has been used or registered; loads nothing.
bool Contains(std::string_view name);
// Makes instances until the pool has that many.
void WarmUpItem(std::string_view name, int count);

// Null, after an assert, for an unknown template. The item keeps its placement in the world, whatever it was: give it
// its position, and under a scaled parent its scale.
SceneObject* GetItem(std::string_view name, Handle<SceneObject> parent = {});
template <class T>
T* GetItem(std::string_view name, Handle<SceneObject> parent = {}) {
    SceneObject* item = GetItem(name, parent);
    return item ? item->Get<T>() : nullptr;
}

// The instances that are not ready for reuse; without a name, those of every template.
std::vector<SceneObject*> GetUsingItems(std::string_view name = {});
template <class T>
std::vector<SceneObject*> GetUsingItems(std::string_view name = {}) {
    auto items = GetUsingItems(name);
    std::erase_if(items, [](const SceneObject* item) { return !item->Get<T>(); });
    return items;
}

// These take the item's root object or any component of it.
bool IsOccupied(const Placed& item);
// The item can be taken again from the next frame on.
void Abandon(Placed& item);
void AbandonImmediate(Placed& item);

// Destroys every instance, also those in use. Clear forgets the templates too.
void ClearPool(bool force = false);
void Clear(bool force = false);

}  // namespace Pool

// The part of the pool that the game uses.
namespace KSPool {

using Pool::Abandon, Pool::Contains, Pool::GetItem, Pool::GetUsingItems, Pool::WarmUpItem;

inline void Clear() { Pool::Clear(false); }

}  // namespace KSPool

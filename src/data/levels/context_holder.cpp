/*
 * Loads and saves progress records as text under their keys, and keeps a pool of handles to their
 * holders. Constructors enter each holder in the pool, which LoadAllContext and SaveAllContext
 * then walk.
 */
#include "data/levels/context_holder.h"

#include <fmt/format.h>

#include <mutex>

#include "data/levels/records.h"
#include "data/records/json_file_system.h"
#include "engine/base/console.h"

namespace {

std::mutex poolMutex;
std::vector<Handle<const ContextHolderBase>> instances;

// The caller must hold poolMutex.
void DropDestroyedHolders() {
    std::erase_if(instances, [](const auto& holder) { return !holder; });
}

}  // namespace

// The derived part does not exist yet, so Add may keep a handle but must not call the virtual
// methods.
ContextHolderBase::ContextHolderBase() { ContextPool::Add(*this); }

// Moves end up here too, so elements relocated by a growing vector are registered at their new
// place.
ContextHolderBase::ContextHolderBase(const ContextHolderBase& other) : Tracked(other), key(other.key) {
    ContextPool::Add(*this);
}

template <class T>
bool ContextHolder<T>::LoadContext() const {
    // Comes first because record() dereferences cntx whatever this method returns.
    cntx.emplace();
    if (key.empty()) {
        Console::Warning(fmt::format("ContextHolder key is null for Type : {}", T::kTypeName));
        return true;
    }
    const std::string text = JsonFileSystem::LoadContext(key);
    if (text.empty()) return false;

    if (auto stored = Data::FromRecordText<T>(text))
        *cntx = std::move(*stored);
    else
        Console::Error(fmt::format("The record under \"{}\" is unreadable and starts afresh", key));
    return true;
}

template <class T>
void ContextHolder<T>::SaveContext() const {
    if (cntx && !key.empty()) JsonFileSystem::SaveContext(key, Data::ToRecordText(*cntx));
}

// The method bodies are in this file, so a new record type needs its own line here.
template class ContextHolder<Data::PackageRecord>;
template class ContextHolder<Data::LevelRecord>;
template class ContextHolder<Data::SaveData>;

namespace ContextPool {

std::vector<Handle<const ContextHolderBase>> List() {
    const std::lock_guard lock(poolMutex);
    DropDestroyedHolders();
    // A copy, so the lock is released before records are loaded or saved.
    return instances;
}

void Add(const ContextHolderBase& holder) {
    const std::lock_guard lock(poolMutex);
    // Sweeping only when the list is full keeps adding cheap.
    if (instances.size() == instances.capacity()) {
        DropDestroyedHolders();
        // With 8 of 8 slots used and 3 swept, this asks for 10; with 5 swept it asks for 6 and
        // changes nothing.
        instances.reserve(instances.size() * 2);
    }
    instances.emplace_back(holder);
}

void Reset() {
    const std::lock_guard lock(poolMutex);
    instances.clear();
}

void LoadAllContext() {
    Console::Info("LoadAllContext");
    for (const auto& holder : List()) holder->LoadContext();
}

void SaveAllContext() {
    Console::Info("SaveAllContext");
    for (const auto& holder : List()) holder->SaveContext();
}

}  // namespace ContextPool

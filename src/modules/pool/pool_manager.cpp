#include "modules/pool/pool_manager.h"

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/tasks/waits.h"
#include "modules/pool/pool.h"
#include "platform/diagnostics/debugger.h"

namespace {

void ReportUnavailable(std::string_view name, std::string_view reason) {
    Debugger::Assert(false, reason);
    Debugger::Assert(false, fmt::format("Can't find item - {}", name));
}

Recycler* FirstPrepared(const PoolManager::PoolInfo& pool) {
    for (const auto& item : pool.pooledObjects)
        if (item && item->IsPrepared()) return item.Get();
    return nullptr;
}

bool IsNamed(const PoolManager::PoolInfo& pool, std::string_view name) {
    return Strings::EqualsIgnoreCase(pool.recipe.name, name);
}

}  // namespace

void PoolManager::Init() {
    for (const std::string& name : Pool::Instance().templates)
        if (!name.empty()) Register(name);
    StartRoutine(CoRecycle());
}

PoolManager::PoolInfo* PoolManager::GetPool(std::string_view name) {
    const auto found = std::ranges::find_if(poolInfos, [&](const PoolInfo& pool) { return IsNamed(pool, name); });
    return found == poolInfos.end() ? nullptr : &*found;
}

void PoolManager::WarmUpItem(std::string_view name, int count) {
    PoolInfo* pool = Register(name);
    if (!pool) return;
    const int missing = count - static_cast<int>(pool->pooledObjects.size());
    for (int i = 0; i < missing; ++i) {
        Recycler* item = CreateItem(*pool, &Object());
        if (!item) return;
        item->Object().SetName(fmt::format("{0}_{1}", name, i));
        item->Release();
    }
}

SceneObject* PoolManager::GetItem(std::string_view name, SceneObject* parent) {
    PoolInfo* pool = Register(name);
    if (!pool) return nullptr;
    Recycler* item = FirstPrepared(*pool);
    if (!item) item = CreateItem(*pool, nullptr);
    if (!item) return nullptr;

    if (parent) item->SetParent(parent);
    item->Reset();
    item->State = RECYCLE_STATE::OCCUPIED;
    return &item->Object();
}

std::vector<SceneObject*> PoolManager::GetUsingItems(std::string_view name) {
    std::vector<SceneObject*> items;
    for (const PoolInfo& pool : poolInfos) {
        if (!name.empty() && !IsNamed(pool, name)) continue;
        for (const auto& item : pool.pooledObjects)
            if (item && !item->IsPrepared()) items.push_back(&item->Object());
    }
    return items;
}

void PoolManager::Abandon(Recycler& item) {
    item.State = RECYCLE_STATE::ABANDONED;
    prepareQueue.emplace_back(item);
    item.Release();
}

void PoolManager::AbandonImmediate(Recycler& item) {
    item.State = RECYCLE_STATE::ABANDONED;
    item.SetParent(&Object());
    item.Release();
    item.State = RECYCLE_STATE::PREPARED;
}

void PoolManager::ClearPool() {
    for (PoolInfo& pool : poolInfos) {
        for (const auto& item : std::exchange(pool.pooledObjects, {})) {
            if (item)
                item->Object().Destroy();
            else
                Console::Error("Object is already destroyed: " + pool.recipe.name);
        }
    }
    prepareQueue.clear();
}

void PoolManager::Clear() {
    ClearPool();
    poolInfos.clear();
}

PoolManager::PoolInfo* PoolManager::Register(std::string_view name) {
    if (PoolInfo* pool = GetPool(name)) return pool;

    const std::string& folder = Pool::Instance().templatePath;
    const std::string path = folder.empty() ? std::string(name) : fmt::format("{}/{}", folder, name);
    const Template* recipe = Templates::Find(path);
    if (!recipe) {
        ReportUnavailable(name, path + " is not located");
        return nullptr;
    }
    // A name with a folder in it is pooled under the template's own name.
    PoolInfo* pool = GetPool(recipe->name);
    return pool ? pool : &poolInfos.emplace_back(PoolInfo{*recipe});
}

// Only a built copy shows whether a template carries a Recycler; one that does not loses its pool here.
Recycler* PoolManager::CreateItem(PoolInfo& pool, SceneObject* parent) {
    SceneObject& copy = pool.recipe.Instantiate(parent);
    if (auto* item = copy.Get<Recycler>()) return pool.pooledObjects.emplace_back(item).Get();

    copy.Destroy();
    ReportUnavailable(pool.recipe.name, pool.recipe.name + " has not 'KSRecycler'");
    poolInfos.remove_if([&](const PoolInfo& other) { return &other == &pool; });
    return nullptr;
}

Routine PoolManager::CoRecycle() {
    while (true) {
        co_await NextFrame{};
        for (const auto& item : std::exchange(prepareQueue, {})) {
            // It may have been made ready at once, and taken again, since it was queued.
            if (!item || item->State != RECYCLE_STATE::ABANDONED) continue;
            item->State = RECYCLE_STATE::PREPARED;
            item->SetParent(&Object());
        }
    }
}

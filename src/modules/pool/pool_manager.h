#pragma once

#include <list>

#include "engine/scene/templates.h"
#include "modules/pool/recycler.h"
#include "platform/util/singleton.h"

// Owns the pools, and shelters under its object the items that nobody uses. Reached through Pool and KSPool.
class PoolManager final : public SingletonComponent<PoolManager> {
public:
    struct PoolInfo {
        Template recipe;
        // In the order of making.
        std::vector<Handle<Recycler>> pooledObjects;
    };

    void Init() override;

    PoolInfo* GetPool(std::string_view name);
    void WarmUpItem(std::string_view name, int count);
    SceneObject* GetItem(std::string_view name, SceneObject* parent);
    std::vector<SceneObject*> GetUsingItems(std::string_view name);
    void Abandon(Recycler& item);
    void AbandonImmediate(Recycler& item);
    void ClearPool();
    void Clear();

private:
    PoolInfo* Register(std::string_view name);
    Recycler* CreateItem(PoolInfo& pool, SceneObject* parent);
    Routine CoRecycle();

    // A list, because making an item may register another pool.
    std::list<PoolInfo> poolInfos;
    std::vector<Handle<Recycler>> prepareQueue;
};

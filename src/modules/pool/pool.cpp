#include "modules/pool/pool.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "modules/json/json_resource.h"
#include "modules/pool/pool_manager.h"
#include "platform/diagnostics/debugger.h"

namespace Pool {
namespace {

Settings LoadSettings() {
    Settings settings;
    ReadJsonResource("KSPoolSetting", [&](const nlohmann::ordered_json& json) {
        settings = {json.value("templates", settings.templates), json.value("templatePath", "")};
    });
    return settings;
}

Recycler* RecyclerOf(const Placed& item) {
    auto* recycler = item.Object().Get<Recycler>();
    if (!recycler) Debugger::Assert(false, item.ObjectName() + " is not 'KSRecycler' item");
    return recycler;
}

bool MayClear(bool force) { return force || clearFlag != CLEARFLAG::DONTCLEAR; }

}  // namespace

const Settings& Instance() {
    static const Settings settings = LoadSettings();
    return settings;
}

bool Contains(std::string_view name) { return PoolManager::Instance().GetPool(name) != nullptr; }

void WarmUpItem(std::string_view name, int count) { PoolManager::Instance().WarmUpItem(name, count); }

SceneObject* GetItem(std::string_view name, Handle<SceneObject> parent) {
    return PoolManager::Instance().GetItem(name, parent.Get());
}

std::vector<SceneObject*> GetUsingItems(std::string_view name) { return PoolManager::Instance().GetUsingItems(name); }

bool IsOccupied(const Placed& item) {
    const auto* recycler = item.Object().Get<Recycler>();
    if (!recycler) Console::Error("The pool cannot manage " + item.ObjectName());
    return recycler && recycler->State == RECYCLE_STATE::OCCUPIED;
}

void Abandon(Placed& item) {
    if (Recycler* recycler = RecyclerOf(item)) PoolManager::Instance().Abandon(*recycler);
}

void AbandonImmediate(Placed& item) {
    if (Recycler* recycler = RecyclerOf(item)) PoolManager::Instance().AbandonImmediate(*recycler);
}

void ClearPool(bool force) {
    if (MayClear(force)) PoolManager::Instance().ClearPool();
}

void Clear(bool force) {
    if (MayClear(force)) PoolManager::Instance().Clear();
}

}  // namespace Pool

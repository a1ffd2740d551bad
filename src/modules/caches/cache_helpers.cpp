/*
 * Fills the static caches from JSON resources and logs the use of one that was never filled.
 * LoadCache parses a resource into one list and passes it to InitializeManually, which builds a
 * new manager before it replaces the old. A parse error or a repeated name therefore leaves the
 * old cache in place.
 */
#include "modules/caches/cache_helpers.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/tasks/waits.h"
#include "modules/config/configuration.h"
#include "modules/json/json_resource.h"

namespace {

// A reload destroys the old manager's entries, so pointers that Get returned earlier must not be
// used after it.
template <class Helper>
void LoadCache() {
    using Scriptable = typename Helper::Scriptable;
    ReadJsonResource(Scriptable::kName,
                     [](const auto& json) { Helper::InitializeManually({Scriptable::FromJson(json)}); });
}

// Reports before it waits, so the new value is set when the next frame comes.
Task<> ReportAndRest(Progress progress, float done) {
    if (!progress) co_return;
    progress(done);
    co_await NextFrame{};
}

}  // namespace

namespace VantorModule::ResourceCacheSystem {

void ReportUninitializedCache(std::string_view scriptableName) {
    Console::Error(
        fmt::format("{0} 캐시가 초기화되지 않았습니다. assets/resources 폴더에 {0} 파일을 만들고 항목을 등록해 주세요.",
                    scriptableName));
}

Task<> ResourcesCacheHelper::InitializeAsync(Progress progress) {
    LoadCache<SpriteCacheHelper>();
    co_await ReportAndRest(progress, 0.33f);
    LoadCache<MaterialCacheHelper>();
    co_await ReportAndRest(progress, 0.66f);
    LoadCache<GUIStyleCacheHelper>();
    CallIfSet(progress, 1.f);
}

}  // namespace VantorModule::ResourceCacheSystem

void FontAssetCacheSystem::FontAssetCacheHelper::InitializeOnLoad() {
    if (VantorModule::ConfigurationSystem::Configuration::Get(AutoLoadKey, true)) LoadCache<FontAssetCacheHelper>();
}

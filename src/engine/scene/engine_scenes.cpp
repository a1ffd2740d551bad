/*
 * Turns named builders into standing sets of root objects. Loading goes through a queue: Load
 * copies the registered entry into it, and LoadRequestedScenes later serves the entries in order,
 * clearing the unkept roots before each replacing one. The first scene skips the queue and clears
 * nothing.
 */
#include "engine/scene/engine_scenes.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/tree.h"
#include "engine/tasks/waits.h"

namespace EngineScenes {
namespace {

struct Scene {
    std::string name;
    Action build;
};

struct Request {
    Scene scene;
    Mode mode;
};

std::vector<Scene> registered;
std::vector<Request> requests;
std::vector<std::string> standing;
std::string currentName;

void UnloadAll() {
    engine::Tree::DestroyUnkeptRoots();
    // The list is emptied before the handlers run. A scene loaded twice additively stands in it
    // twice, and is reported twice.
    for (const std::string& name : std::exchange(standing, {})) unloaded.Raise(name);
}

void Build(Scene scene, Mode mode) {
    if (mode == Mode::Replace) currentName = scene.name;
    standing.push_back(scene.name);
    // The Building ends with the lambda, so the held-back components get their OnCreated before
    // loaded is raised.
    RunGuarded([&] {
        const Building building;
        CallIfSet(scene.build);
    });
    loaded.Raise(scene.name, mode);
}

}  // namespace

void Register(std::string name, Action build) {
    const auto known = std::ranges::find(registered, name, &Scene::name);
    if (known == registered.end())
        registered.push_back({std::move(name), std::move(build)});
    else
        known->build = std::move(build);
}

bool Exists(std::string_view name) { return std::ranges::find(registered, name, &Scene::name) != registered.end(); }

bool Load(std::string_view name, Mode mode) {
    const auto scene = std::ranges::find(registered, name, &Scene::name);
    if (scene == registered.end()) {
        Console::Error(fmt::format("There is no engine scene \"{}\"", name));
        return false;
    }
    // A copy, so registering the name again does not change a request already made.
    requests.push_back({*scene, mode});
    return true;
}

Task<> LoadAsync(std::string name, Mode mode) {
    if (!Load(name, mode)) co_return;
    // A request made before this frame's loading is served in this frame, any other at the start of the next.
    co_await NextFrame{};
}

const std::string& CurrentName() { return currentName; }

}  // namespace EngineScenes

void engine::LoadFirstScene() {
    using namespace EngineScenes;
    if (!registered.empty()) Build(registered.front(), Mode::Replace);
}

void engine::LoadRequestedScenes() {
    using namespace EngineScenes;
    // Requests made by a builder or an event handler land in a fresh list, and wait for the next
    // call.
    for (const auto& [scene, mode] : std::exchange(requests, {})) {
        if (mode == Mode::Replace) UnloadAll();
        Build(scene, mode);
    }
}

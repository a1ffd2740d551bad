/*
 * Replaces the engine scene and then opens a screen in the new one. ChangeEngineScene clears the
 * popups at once and leaves the rest to a routine: transition out, an optional loading scene, the
 * wanted scene after a least waiting time, then ChangeTo and a last transition. The routines take
 * strings and param by value because they outlive the call that starts them.
 */
#include "engine/scene/engine_scenes.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "engine/tween/every_tween.h"
#include "modules/pool/pool.h"
#include "platform/tasks/task_manager.h"
#include "ui/director/director_state.h"
#include "ui/director/transitions.h"

namespace Scene {

using namespace Internal;

namespace {

// The share of the least loading time after which the new scene may appear.
constexpr float kReadyShare = 0.9f;

float loadingProgress = 0;

// Engine scenes are built within one frame, so the progress only follows the time.
Routine CoShowProgress(float seconds) {
    // With 0 seconds the loop is skipped and the progress is 1 at once, so there is no division by
    // 0.
    for (float passed = 0; passed < seconds; passed += Time::Delta()) {
        loadingProgress = passed / seconds;
        co_await NextFrame{};
    }
    loadingProgress = 1;
}

Routine LoadAdditiveScene(std::string name, float minTransitionSec) {
    if (!EngineScenes::Exists(name)) {
        Debugger::Error("nextScene IsValid false");
        co_return;
    }
    if (minTransitionSec > 0) co_await CoShowProgress(minTransitionSec * kReadyShare);
    if (CurrentScene()) co_await DefaultTransition().TranslateOut(SceneChangeTime() / 2, nullptr);

    // References to the old scene have to go before the load. ForgetMembers also clears popups
    // opened during the waits above, and leaves no current screen, as the check after the load
    // expects.
    ForgetMembers();
    KSPool::Clear();
    Tweens::CompleteEverything();
    co_await EngineScenes::LoadAsync(name);
}

Routine CoChangeEngineScene(std::string engineSceneName, std::string sceneName, Param param, std::string loadingScene) {
    State().isSceneChanging = true;
    if (CurrentScene()) co_await SelectTransition("", false).CoTransitionOut(0);

    loadingProgress = 0;
    if (loadingScene != "PASS") co_await LoadAdditiveScene(loadingScene, 0);
    // With a change time of 1 the least time is 2 s, and the progress takes 1.8 s of it.
    co_await LoadAdditiveScene(engineSceneName, SceneChangeTime() * 2);

    Debugger::Assert(!CurrentScene(), "Scene.ChangeEngineScene a screen is still current");
    ChangeTo(sceneName, std::move(param));
    if (CurrentScene()) co_await SelectTransition(sceneName, true).CoTransitionOut(0);
}

}  // namespace

void ChangeEngineScene(std::string engineSceneName, std::string sceneName, Param param, std::string loadingScene) {
    ClearQueuePopup();
    ClearPopupStack();
    TaskManager::StartRoutine(CoChangeEngineScene(std::move(engineSceneName), std::move(sceneName), std::move(param),
                                                  std::move(loadingScene)));
}

float LoadingProgress() { return loadingProgress; }

}  // namespace Scene

// Changing screens, and the history.
#include "ads/ad_manager.h"
#include "analytics/analytics_helper.h"
#include "engine/draw/renderer.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "platform/tasks/task_manager.h"
#include "platform/util/singleton.h"
#include "ui/director/director_state.h"
#include "ui/director/transitions.h"

namespace Scene {

using namespace Internal;

namespace {

// Owns one instance of each transition. The pointer chosen aims at a member of the same object, so
// a copy would still point into the original.
struct TransitionRegistry {
    Transition* Find(const std::string& name) {
        const std::initializer_list<Transition*> all{&fade,    &delay,  &spotlight,   &star,
                                                     &hexagon, &custom, &interstitial};
        // Name is virtual, so the spotlight variants are told apart although they share their
        // code. The match is exact.
        const auto found = std::ranges::find(all, name, &Transition::Name);
        return found == all.end() ? nullptr : *found;
    }

    FadeTransition fade;
    DelayTransition delay;
    SpotlightTransition spotlight;
    StarSpotlightTransition star;
    HexagonSpotlightTransition hexagon;
    CustomTransition custom;
    InterstitialTransition interstitial;
    Transition* chosen = &fade;
};

TransitionRegistry& Transitions() { return Singleton<TransitionRegistry>::Instance(); }

// Gives each half of the change half of the time: a change time of 1 second passes 0.5 to
// TranslateOut and 0.5 to TranslateIn. The first screen has nothing to leave and gets only the
// second half.
Routine CoChange(std::string sceneName, Param param) {
    Debugger::Log("=============== [ {} ] ===============", sceneName);
    const Handle next = FindMember(State().sceneCache, sceneName, "scene not found.");
    if (!next) {
        // ChangeTo has raised the flag, and OnDidEnterScene, which lowers it otherwise, is not
        // reached from here.
        State().isSceneChanging = false;
        co_return;
    }

    // Picked once for both halves, so a new transition name set during the change counts from the
    // next one.
    Transition& transition = SelectTransition(sceneName, true);
    if (CurrentScene()) {
        // What the next screen shows is made while this one goes.
        if (const Camera* camera = GetCamera(next.Get())) engine::Foresee(*camera);
        co_await transition.TranslateOut(SceneChangeTime() / 2, next);
    }
    // Must stand between the halves: OnDidLeaveScene still needs the old screen as the current
    // one, and OnWillEnterScene the new.
    State().currentScene = next;
    co_await transition.TranslateIn(SceneChangeTime() / 2, std::move(param));
}

void RecordBootTime() {
    const float seconds = Time::Real();
    AnalyticsHelper::LogEvent("BootTime", {fmt::to_string(seconds), ""});
    Prefs::SetFloat("boottime", seconds);
}

}  // namespace

// Without a current screen the caches are built first, and nothing is changed if that fails.
void ChangeTo(const std::string& sceneName, Param param) {
    if (!CurrentScene() && !BuildCaches()) return;
    State().isSceneChanging = true;
    // Makes OnDidLeaveScene put the screen that is left into the history.
    State().moveBackward = false;
    TaskManager::StartRoutine(CoChange(sceneName, std::move(param)));
}

// Takes the name out of the history, and moveBackward keeps the screen being left from being
// added. With A and B in the history and C current, this goes to B and leaves only A.
bool Back(Param param) {
    if (State().sceneHistory.empty()) return false;
    State().moveBackward = true;
    TaskManager::StartRoutine(CoChange(State().sceneHistory.Pop(), std::move(param)));
    return true;
}

void AddHistory(std::string name) { State().sceneHistory.Add(std::move(name)); }
void ClearHistory() { State().sceneHistory.clear(); }

SceneObject* CurrentScene() { return State().currentScene.Get(); }
Camera* SceneCamera() { return GetCamera(CurrentScene()); }
bool IsSceneChanging() { return State().isSceneChanging; }

std::string TransitionName() { return DefaultTransition().Name(); }

// An unknown name is logged and the present choice stays.
void SetTransitionName(const std::string& name) {
    if (name == TransitionName()) return;
    Transition* transition = Transitions().Find(name);
    if (!Debugger::Assert(transition, "'" + name + "' transition not found.")) return;
    Transitions().chosen = transition;
    Debugger::Log("New transition name - " + name);
}

float SceneChangeTime() { return State().sceneChangeTime; }
// A negative time becomes 0.
void SetSceneChangeTime(float seconds) { State().sceneChangeTime = std::max(seconds, 0.f); }

namespace Internal {

Transition& DefaultTransition() { return *Transitions().chosen; }

// An ad for entering the named screen comes first, then one for leaving the current screen, and
// the chosen transition when neither is due. The interstitial is told its zone before it is
// returned, as its way out reads it. With isEnter false only the leaving ad is considered.
Transition& SelectTransition(const std::string& sceneName, bool isEnter) {
    InterstitialTransition& interstitial = Transitions().interstitial;
    if (AdManager::Instance().IsPossibleToShowInterstitial(sceneName, true) && isEnter)
        interstitial.SetCond(sceneName, true);
    else if (CurrentScene() && AdManager::Instance().IsPossibleToShowInterstitial(CurrentScene()->Name(), false))
        interstitial.SetCond(CurrentScene()->Name(), false);
    else
        return DefaultTransition();
    return interstitial;
}

void OnWillLeaveScene() {
    SetCurtain(CurrentScene(), true);
    if (CurrentScene()) CurrentScene()->Send("OnWillLeaveScene");
}

// Runs while the old screen is still the current one. It gets its message before it is made
// inactive. Going from A to A adds A to the history only while allowOverLap is set; going back
// adds nothing.
void OnDidLeaveScene(const SceneObject* nextScene) {
    SceneObject* left = CurrentScene();
    if (!left) return;
    left->Send("OnLeaveScene", {}, Receiver::Required);
    left->SetActive(false);
    if (!State().moveBackward && (allowOverLap || left != nextScene)) AddHistory(left->Name());
    onSceneLeaved.Raise();
}

void OnWillEnterScene(const Param& param) {
    if (!CurrentScene()) return;
    Enter(*CurrentScene(), "OnEnterScene", param);
    Prefs::Save();
    onSceneEntered.Raise();
}

void OnDidEnterScene() {
    if (CurrentScene()) CurrentScene()->Send("OnDidEnterScene");
    // With a popup open the screen stays covered; UncoverTopLayer lifts the ground's curtains when
    // the stack is empty.
    if (!IsPopupOpen()) SetCurtain(CurrentScene(), false);
    // The exchange sets the flag as it reads it, so the boot time is recorded for the first screen
    // alone.
    if (!std::exchange(State().hasEnteredFirstScene, true)) RecordBootTime();
    State().isSceneChanging = false;
    // What the last screen held has been let go, and what this one needs is made.
    Application::ReturnFreeMemory();
}

}  // namespace Internal

}  // namespace Scene

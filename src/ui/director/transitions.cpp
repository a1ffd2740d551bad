/*
 * Plays the two halves of a screen change. TranslateOut and TranslateIn put the lock and the
 * director's steps around the animation of the derived class: the old screen is left for good only
 * after its animation, and the new one is entered before its own. The caller switches the current
 * screen between the two.
 */
#include "ui/director/transitions.h"

#include "ads/ad_manager.h"
#include "engine/tasks/waits.h"
#include "modules/core/gui_scene_fader.h"
#include "ui/director/director_state.h"
#include "ui/director/gui_scene_spotlight.h"

namespace {
// Comes on top of the duration: a half of 0.5 seconds takes 0.7 on the way in.
constexpr float kSpotlightPause = 0.2f;
}

Routine Transition::TranslateOut(float duration, Handle<SceneObject> nextScene) {
    if (needLock) Scene::Lock();
    Scene::Internal::OnWillLeaveScene();
    co_await CoTransitionOut(duration);
    Scene::Internal::OnDidLeaveScene(nextScene.Get());
    if (needLock) Scene::Unlock();
}

Routine Transition::TranslateIn(float duration, Param param) {
    if (needLock) Scene::Lock();
    Scene::Internal::OnWillEnterScene(param);
    co_await CoTransitionIn(duration);
    Scene::Internal::OnDidEnterScene();
    if (needLock) Scene::Unlock();
}

Routine FadeTransition::CoTransitionIn(float duration) {
    GUISceneFader::Instance().FadeIn(duration);
    co_await Delay(duration);
}

Routine FadeTransition::CoTransitionOut(float duration) {
    GUISceneFader::Instance().FadeOut(duration, 1);
    co_await Delay(duration);
}

Routine DelayTransition::CoTransitionOut(float duration) {
    // With a duration of 0 there is no wait at all.
    if (duration > 0) co_await Delay(duration);
}

Routine SpotlightTransition::CoTransitionIn(float duration) {
    co_await Delay(kSpotlightPause);
    GUISceneSpotlight::Hide(duration, Name());
    co_await Delay(duration);
}

Routine SpotlightTransition::CoTransitionOut(float duration) {
    GUISceneSpotlight::Show(duration, Name());
    co_await Delay(duration);
}

// Must be called before each use, since the ad's callback clears the zone. It also turns off the
// input lock for both halves.
void InterstitialTransition::SetCond(std::string zone, bool isEntering) {
    sceneName = std::move(zone);
    isEnter = isEntering;
    needLock = false;
}

Routine InterstitialTransition::CoTransitionIn(float) { co_await NextFrame{}; }

Routine InterstitialTransition::CoTransitionOut(float) {
    Debugger::Verbose("InterstitialTransition.CoTransitionOut");
    // A copy, because the callback clears sceneName and may do so while ShowInterstitial still
    // uses the zone.
    const std::string zone = sceneName;
    Debugger::AssertNotEmpty(zone, "InterstitialTransition sceneName");
    Debugger::Assert(AdManager::Instance().IsPossibleToShowInterstitial(zone, isEnter),
                     "InterstitialTransition no ad is due");
    AdManager::Instance().ShowInterstitial(zone, isEnter, [this](Interstitial::Result) { sceneName.clear(); });
    co_await NextFrame{};
}

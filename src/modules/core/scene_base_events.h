#pragma once

#include "engine/base/event.h"

namespace VantorModule::SceneBase {

// What a scene system can announce around a transition. Each kind has events of its own.
template <class Kind>
struct TransitionEvents {
    static void PublishOnWillEnter() { OnWillEnter.Raise(); }
    static void PublishOnDidEnter() { OnDidEnter.Raise(); }
    static void PublishOnWillLeave() { OnWillLeave.Raise(); }
    static void PublishOnDidLeave() { OnDidLeave.Raise(); }

    static inline Event<> OnWillEnter, OnDidEnter, OnWillLeave, OnDidLeave;
};

struct GameSceneEvent : TransitionEvents<GameSceneEvent> {};
struct PopupEvent : TransitionEvents<PopupEvent> {};

}  // namespace VantorModule::SceneBase

using VantorModule::SceneBase::GameSceneEvent, VantorModule::SceneBase::PopupEvent;

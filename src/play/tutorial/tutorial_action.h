#pragma once

#include <string>

#include "engine/base/guard.h"

// A running tutorial, as its manager sees it: a walk through numbered phases.
class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;

    // Shows phase 0.
    virtual void OnEnterAction() = 0;
    virtual void OnLeaveAction() {}
    virtual void Cancel() = 0;
    // These two hide the widgets first.
    virtual void NextPhase() = 0;
    virtual void GoToPhase(int idx) = 0;
    // Shows that phase at once.
    virtual void SetPhase(int index) = 0;
    virtual int PhaseIndex() const = 0;
    // For analytics.
    virtual const std::string& Name() const = 0;
    virtual ITutorialAction& OnComplete(Action callback) = 0;
};

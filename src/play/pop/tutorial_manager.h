#pragma once

#include "play/tutorial/tutorial_runner.h"

namespace PopMode {

// The tutorials of the pop mode's first levels.
class TutorialManager final : public TutorialRunner {
public:
    // The hidden-word tutorial is complete.
    static inline Event<> OnCompleteTutorial;

private:
    TutorialSchedule Schedule() const override;
};

TutorialScript TutorialBasic();
TutorialScript TutorialHint();
TutorialScript TutorialHiddenWord();

}  // namespace PopMode

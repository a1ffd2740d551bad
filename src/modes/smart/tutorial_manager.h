#pragma once

#include "play/tutorial/tutorial_runner.h"

namespace SmartMode {

// The tutorials of the first levels, whose places and words depend on the data set.
class TutorialManager final : public TutorialRunner {
public:
    // The hidden-word tutorial is complete.
    static inline Event<> OnCompleteTutorial;

private:
    TutorialSchedule Schedule() const override;
};

}  // namespace SmartMode

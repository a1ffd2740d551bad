#pragma once

#include <span>

#include "play/tutorial/tutorial_view.h"

namespace ProMode {

// Teaches the drag and the three items, each on a level of its own.
class TutorialManager final : public TutorialRunner {
public:
    // The first level's tutorial is complete.
    static inline Event<> OnCompleteTutorial;

    static std::span<const TutorialPageText> Pages();

private:
    TutorialSchedule Schedule() const override;
    std::string DoneKey(const LevelRef& level) const override;
};

}  // namespace ProMode

/*
 * Ties the mode's lessons to the points where they appear. Small functions build the scripts, so
 * the schedule can refer to a lesson by name without building it. The shared bonus and hard
 * lessons are added by WithBonusAndHard.
 */
#include "play/classic/tutorial_manager.h"

#include "play/tutorial/lessons.h"

TutorialScript TutorialBasic() { return Lessons::Basic(Lessons::kTigerAndBear); }
TutorialScript TutorialHint() { return Lessons::Hint(Lessons::Buttons::AboveBoard); }
TutorialScript TutorialHiddenWord() { return Lessons::FullHiddenWord(Lessons::kEggAndKale); }

TutorialSchedule TutorialManager::Schedule() const {
    using enum GameUtility::MODE;
    return WithBonusAndHard({
        {DEFAULT, 0, 0, TutorialBasic},
        {DEFAULT, 0, 2, TutorialHiddenWord, &OnCompleteTutorial},
        {DEFAULT, 0, 3, TutorialHint},
        {DEFAULT, 1, 4, TutorialHiddenWord2},
    });
}

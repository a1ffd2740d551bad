/*
 * Picks the shared lessons for this mode and sets when they are due. The schedule holds the lesson
 * functions, not finished scripts, and only the hidden-word row names an event.
 */
#include "play/pop/tutorial_manager.h"

#include "play/tutorial/lessons.h"

namespace PopMode {

TutorialScript TutorialBasic() { return Lessons::Basic(Lessons::kPartyAndWin); }
TutorialScript TutorialHint() { return Lessons::Hint(Lessons::Buttons::BelowBoard); }
TutorialScript TutorialHiddenWord() { return Lessons::ShortHiddenWord(Lessons::kTasteAndPlate); }

TutorialSchedule TutorialManager::Schedule() const {
    using enum GameUtility::MODE;
    return WithBonusAndHard({
        {DEFAULT, 0, 0, TutorialBasic},
        {DEFAULT, 0, 1, TutorialHint},
        {DEFAULT, 0, 4, TutorialHiddenWord, &OnCompleteTutorial},
    });
}

}  // namespace PopMode

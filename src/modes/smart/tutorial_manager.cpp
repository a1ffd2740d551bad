/*
 * Chooses the table of lessons by the configured data set, with tables for C and A, and hands it
 * to WithBonusAndHard, which gets an empty list for other sets.
 */
#include "modes/smart/tutorial_manager.h"

#include "data/system_config.h"
#include "play/tutorial/lessons.h"

namespace SmartMode {
namespace {

bool IsDataSetC() { return SystemConfig::DataSet() == "C"; }

TutorialScript TutorialBasic() { return Lessons::Basic(IsDataSetC() ? Lessons::kPartyAndWin : Lessons::kTigerAndBear); }

TutorialScript TutorialHint() { return Lessons::Hint(Lessons::Buttons::AboveBoard); }

TutorialScript TutorialHiddenWord() {
    return Lessons::FullHiddenWord(IsDataSetC() ? Lessons::kTasteAndPlate : Lessons::kEggAndKale);
}

}  // namespace

TutorialSchedule TutorialManager::Schedule() const {
    using enum GameUtility::MODE;
    if (IsDataSetC())
        return WithBonusAndHard({
            {DEFAULT, 0, 0, TutorialBasic},
            {DEFAULT, 0, 1, TutorialHint},
            {DEFAULT, 0, 4, TutorialHiddenWord, &OnCompleteTutorial},
        });
    // The event goes with the hidden-word row, not with the last one: here the rows at 0, 3 and 1,
    // 4 still follow it, so it does not mark the end of the tutorials.
    if (SystemConfig::DataSet() == "A")
        return WithBonusAndHard({
            {DEFAULT, 0, 0, TutorialBasic},
            {DEFAULT, 0, 2, TutorialHiddenWord, &OnCompleteTutorial},
            {DEFAULT, 0, 3, TutorialHint},
            {DEFAULT, 1, 4, TutorialHiddenWord2},
        });
    return WithBonusAndHard({});
}

}  // namespace SmartMode

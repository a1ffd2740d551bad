// The tutorials that the modes share, each over the words and pages that a mode gives it. The page numbers are those of
// WordSearchTutorialPages.
#pragma once

#include "play/tutorial/tutorial_stage.h"

namespace Lessons {

// A block of the board, from corner to corner.
struct Block {
    Point leftTop, rightBottom;
};

// Points at a straight word's entry and letters, and shows how it is dragged.
void ShowStraightWord(TutorialStage& stage, std::string_view word);

// Dragging: a straight word, then a diagonal one that lies within the block.
struct BasicWords {
    std::string straight;
    int straightPage;
    std::string diagonal;
    Block block;
};
inline const BasicWords kPartyAndWin{"PARTY", 15, "WIN", {{3, 2}, {5, 4}}};
inline const BasicWords kTigerAndBear{"TIGER", 0, "BEAR", {{1, 1}, {4, 4}}};
TutorialScript Basic(const BasicWords& words);

// Where the item buttons stand: below the board, or in the band above it.
enum class Buttons { BelowBoard, AboveBoard };
TutorialScript Hint(Buttons buttons);

// A hidden word, and the keyword that uncovers some of it.
struct HiddenWords {
    std::string hidden, opener;
    int openerPage;
    // Whether the opener is shown with all the board from its second row down to its entry.
    bool showsWholeBoard;
    // Where the hidden word lies, for a player who does not find it alone.
    Block block;
    int blockPage;
};
inline const HiddenWords kTasteAndPlate{"TASTE", "PLATE", 16, false, {{1, 0}, {5, 4}}, 17};
inline const HiddenWords kEggAndKale{"EGG", "KALE", 4, true, {{2, 2}, {4, 4}}, 6};
// Ends once the first letters are uncovered.
TutorialScript ShortHiddenWord(const HiddenWords& words);
// Goes on until the word is in the book and the book has been opened.
TutorialScript FullHiddenWord(const HiddenWords& words);

}  // namespace Lessons

// These are the same in every mode that has them.
TutorialScript TutorialHiddenWord2();
TutorialScript TutorialBonusChallenge();
TutorialScript TutorialHardBasic();
TutorialScript TutorialScaleHint();

// Adds what the pop, classic and smart modes share: the bonus tutorial, and the hard one, which no level admits.
TutorialSchedule WithBonusAndHard(TutorialSchedule normalLevels);

#pragma once

#include "play/board/letter_grid.h"
#include "play/tutorial/tutorial_script.h"

class KeywordBoardBase;
class PlayHud;

// All that a tutorial knows of the play screen. Boxes are in the world. A mode fills in what its scripts use.
struct TutorialTargets {
    struct Entry {
        Data::Keyword word;
        Rect box;
    };

    Handle<LetterGrid> letterBoard;
    std::function<std::optional<Entry>(std::string_view text)> findEntry;
    std::function<Rect()> keywordBoardBox;

    // Where the control rests, also while it is slid out. The coin jar stands in the book's place.
    std::function<Rect(TutorialControl)> controlBox;
    // The height of the band that the item buttons stand in; negative until it has been measured.
    std::function<float()> upperSpaceHeight;
    Action bringButtonsIn;
    // After a tutorial has unlocked or given an item.
    Action refreshButtons;
    std::function<void(bool isBouncing)> bounceBook;
};

// The HUD's part, which knows no wand, and that with the words of a keyword board.
TutorialTargets TargetsOn(LetterGrid& letterBoard, PlayHud& hud);
TutorialTargets TargetsOn(LetterGrid& letterBoard, KeywordBoardBase& keywordBoard, PlayHud& hud);

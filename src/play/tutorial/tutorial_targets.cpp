/*
 * Connects a tutorial to the HUD and the keyword board through callbacks. Each one looks things up
 * when it is called, so boxes follow the current layout. The shorter overload leaves findEntry and
 * keywordBoardBox empty, and neither fills refreshButtons.
 */
#include "play/tutorial/tutorial_targets.h"

#include "play/hud/play_hud.h"
#include "play/words/keyword_board_base.h"

TutorialTargets TargetsOn(LetterGrid& letterBoard, PlayHud& playHud) {
    const Handle hud(playHud);
    return {
        .letterBoard = letterBoard,
        .controlBox =
            [hud](TutorialControl control) {
                // Whatever is neither Book nor Pinwheel gets the hint's box.
                if (control == TutorialControl::Book) return hud->HiddenWordBookBound();
                return hud->RestingBounds(control == TutorialControl::Pinwheel ? *hud->pinwheel : *hud->hint);
            },
        .upperSpaceHeight = [hud] { return hud->UpperSpaceHeight(); },
        .bringButtonsIn = [hud] { hud->SetButtonIn(); },
        .bounceBook =
            [hud](bool isBouncing) {
                if (isBouncing) return hud->book->AnimateHiddenWordBookJelly(true);
                hud->book->ResetHiddenWordBookJellyAnimation(true);
            },
    };
}

TutorialTargets TargetsOn(LetterGrid& letterBoard, KeywordBoardBase& keywordBoard, PlayHud& hud) {
    TutorialTargets targets = TargetsOn(letterBoard, hud);
    const Handle board(keywordBoard);
    targets.keywordBoardBox = [board] { return board->CardBounds(); };
    targets.findEntry = [board](std::string_view text) -> std::optional<TutorialTargets::Entry> {
        const KeywordBase* entry = board->GetKeyword(text);
        if (!entry) return std::nullopt;
        // The box is centred on the entry's position and takes only its size from the rendered
        // bound. An unknown word has already left as nullopt.
        return {{entry->Word(), Rect::Around(Vec2(entry->Position()), entry->GetRenderedBound().Size())}};
    };
    return targets;
}

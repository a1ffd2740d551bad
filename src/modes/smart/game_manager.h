#pragma once

#include "modes/smart/letter_board.h"
#include "play/session/play_screen_handler.h"
#include "play/session/word_search_game.h"

namespace SmartMode {

// The controller of the smart mode: a word search in which areas of the board turn, and clue letters count the words
// that run through them.
class GameManager final : public WordSearchGame {
public:
    GameManager() : WordSearchGame({.clearPopup = "ClearPopup"}) {}

private:
    std::string StageName() const override;
    void OnBoardsLoaded() override;
    bool TakePress(const Ray& ray) override;
    void MatchSelection(const Selection& selection) override;
    void ProcessMarkingSuccess(KeywordBase& matchedKeyword, const Tiles& tiles, bool isReverse) override;

    LetterBoard& Board() const { return static_cast<LetterBoard&>(*letterBoard); }
    void TurnArea(RollingArea& area);
    void TakeLinesOffTiles(RollingArea& area);
    bool SpellsAWord(const Tiles& tiles) const;
};

}  // namespace SmartMode

class SmartModePlaySceneHandler final : public PlayScreenHandler {};

/*
 * Puts together the parts of a play screen that a tutorial points at, and leaves the events of the
 * game to the test. A Build call installs the level and creates HUD, boards and tutorial runner;
 * Start then loads a level into them and begins its tutorial. One of the Build calls must come
 * before Start, because the handles are empty until then.
 */
#pragma once

#include "../words/word_screen.h"
#include "play/board/letter.h"
#include "play/classic/in_game_ui_view.h"
#include "play/classic/keyword_board.h"
#include "play/classic/letter_board.h"
#include "play/classic/tutorial_manager.h"
#include "play/pop/in_game_ui_view.h"
#include "play/pop/keyword_board.h"
#include "play/pop/letter_board.h"
#include "play/pop/tutorial_manager.h"
#include "play/tutorial/tutorial_view.h"

namespace test {

// A play screen without its game, on a level that has the words of all that mode's tutorials.
struct TutorialScreen {
    void BuildPop() {
        using enum DIRECTION;
        // Places are column and row from the top left. WIN starts at column 5, row 4 and runs up
        // and left over (4, 3) to (3, 2).
        level.keywords = {{"PARTY", {0, 0, E}}, {"WIN", {5, 4, NW}}, {"PLATE", {0, 0, S}}};
        level.hiddenWords = {{"TASTE", {1, 5, E}}};
        level.board = "PARTYOLSUBLRADHNEBTVOUIDERBHLWETASTE";
        Build<PopMode::LetterBoard, PopMode::KeywordBoard, PopMode::TutorialManager>(PopMode::AddHud, kPopLayout);
    }

    void BuildClassic() {
        using enum DIRECTION;
        level.keywords = {{"TIGER", {0, 0, E}}, {"BEAR", {1, 4, NE}}, {"KALE", {0, 1, S}}, {"CAKE", {1, 5, E}}};
        level.hiddenWords = {{"EGG", {3, 2, S}}};
        level.board = "TIGEROKSUBRRADHEEBLVEGIDEBBGLWECAKES";
        Build<LetterBoard, KeywordBoard, TutorialManager>(AddClassicHud, kClassicLayout);
    }

    template <class Board, class Keywords, class Manager>
    void Build(auto addHud, const PlayLayout& layout, int size = 6) {
        level.size = size;
        // Comes first because it also registers the templates for the views. It stores copies of
        // the level, so later changes must go to Root::Data().
        InstallLevel(level);
        const Building building;
        SceneObject& stage = Stage();
        hud = addHud(stage, {});
        board = AddBoard<Board>(stage, layout);
        keywords = AddKeywordBoard<Keywords>(stage.AddChild("keywords"));
        HangKeywordBoard(*keywords, layout);
        keywords->coinJar = AddCoinJar(*hud->coinJarRoot);
        tutorials = AddTutorialLayer<Manager>(stage);
    }

    void Start(LevelRef ref) {
        hud->Init(level.size, ref.mode);
        board->ResetBoard();
        board->Load(*ref.FindLevel());
        keywords->Load(*ref.FindLevel(), ref.mode);
        // The opening animations are ended at once, so that the targets handed to Init lie at
        // rest.
        board->PlayStartAnimation().Complete(Callbacks::Run);
        hud->PlayStartAnimation().Complete(Callbacks::Run);
        tutorials->Init(ref, TargetsOn(*board, *keywords, *hud));
        tutorials->OnEnterAction();
        RunFor(2);
    }

    // Gives the next phase the time to show all that it has.
    void Report(TutorialEvent event) {
        tutorials->Report(event);
        RunFor(2.5f);
    }

    void TapButton() {
        Tap(*tutorials->button);
        RunFor(2.5f);
    }

    bool Takes(Point cell) const { return tutorials->IsCorrectInput({.world = Vec2(board->At(cell)->Position())}); }

    Data::Level level;
    Handle<PlayHud> hud;
    Handle<SquareBoard> board;
    Handle<KeywordBoardBase> keywords;
    Handle<TutorialRunner> tutorials;
};

}  // namespace test

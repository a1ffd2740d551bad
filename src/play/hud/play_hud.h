#pragma once

#include "data/levels/level_ref.h"
#include "engine/draw/veil.h"
#include "play/effects/warning_duplicate_ex_word.h"
#include "play/hud/category_plate.h"
#include "play/hud/hint_proposer.h"
#include "play/hud/item_button.h"
#include "play/hud/top_bar.h"
#include "play/hud/word_book.h"
#include "play/marking/marking_display.h"
#include "style/scenery.h"

// The display around a standing board, in the pop, classic, pro and smart modes. It does what takes several of its
// pieces; for the rest, ask the piece: `hud.topBar->UpdateCoinCounter(true)`, `hud.hint->AnimateDisable()`.
class PlayHud : public Component {
public:
    virtual void Init(int boardSize, GameUtility::MODE mode);
    // Removes the lines and calls off all flights and alerts; their callbacks never run.
    void EndGame();
    void SetLevelInfoLabel(const LevelRef& level);
    void SetLevelInfoLabel(std::string title, const Data::Level& level, GameUtility::MODE mode);
    // Bonus levels have the jar in place of the book.
    void SetHiddenWordBookOrCoinJar(GameUtility::MODE mode);

    // Fits the book and the indicator between the keywords and the board.
    void OptimizeButtonSize();
    float UpperSpaceHeight() const { return upperSpaceHeight; }
    void SetButtonOut();
    void SetButtonIn();
    Sequence SlidingInButtons();

    Sequence PlayStartAnimation();
    virtual Sequence SlidingOut();
    Sequence SlidingIn();
    Sequence PlayClearAnimation() { return marking->lines->PlayClearAnimation(); }

    // These keep the count of misses. The tiles come in the order dragged.
    void ProcessMarkingSuccess(const Tiles& letters, bool isShowPraise, bool isReverse);
    void ProcessMarkingFail();
    void ProcessCollectHiddenWord(float delay, const Tiles& letters, bool isReverse, Action onComplete);
    virtual void ProcessMarkingExtraWord(const Tiles& letters, bool isReverse);
    void ShowWarningDuplicateExWord() { warningDuplicateExWord->AnimateShow(); }

    // Refreshes every item button.
    void UpdateHintIcon();
    void ProposeUseHint();

    // In the world, where they rest once the buttons are in, also while they are out.
    Rect RestingBounds(const ItemButton& button) const;
    Rect HintButtonBound() const { return RestingBounds(*hint); }
    Vec2 HintButtonPosition() const { return HintButtonBound().Center(); }
    // The jar stands in the same place.
    Rect HiddenWordBookBound() const;
    Vec2 HiddenWordBookPosition() const { return HiddenWordBookBound().Center(); }

    HintProposer proposer;

    Handle<style::Scenery> scenery;
    // Darkens the scenery behind the cleared board.
    Handle<Veil> clearDim;
    Handle<TopBar> topBar;
    Handle<MarkingDisplay> marking;
    Handle<WordBook> book;
    Handle<ItemButton> hint, pinwheel;
    // Empty where the marking display has a description instead.
    Handle<CategoryPlate> category;
    Handle<WarningDuplicateExWord> warningDuplicateExWord;
    // An empty object, for the keyword board's jar to stand on.
    Handle<SceneObject> coinJarRoot;
    Handle<Slide> itemRoot, bookAndJarRoot;
    // The board's upper edge and the keyword card's lower one.
    Handle<SceneObject> boardTopTr, upperUiBottomTr;

protected:
    // Says what the level's words are about.
    virtual void ShowTopic(const Data::Level& level, GameUtility::MODE mode) = 0;

private:
    void SetInGameUiBg(GameUtility::MODE mode);
    std::vector<ItemButton*> ItemButtons() const;

    float upperSpaceHeight = -1;
};

#pragma once

#include "data/levels/level_data.h"
#include "engine/draw/sprite.h"
#include "play/board/letter_grid.h"

// The standing board of the pop, classic, pro and smart modes: the pinwheel, the scale hint, and the board's part in
// the start and the clear. The animations scale and move the board's parent.
class SquareBoard : public LetterGrid {
public:
    static constexpr float kClearedScale = 0.7f;

    virtual void Load(const Data::Level& level);
    void ResetBoard() override;
    int Size() const { return Width(); }

    // The tile that a word has in that cell of its location, wherever the tile is just now. Null off the board.
    virtual Letter* TileMeantFor(Point cell) const { return At(cell); }

    // Pure letters belong to no word; they are what the pinwheel throws away.
    virtual void CheckAndSavePureLetter(const std::vector<Data::Keyword>& words);
    bool IsRemainPureLetter() const { return !pureLetters.empty(); }
    void UsePinwheel();
    void UseRewardPinwheel(Action callback);

    void PlaySelectScaleHint();
    void StopSelectScaleHint();
    void PlayScaleHint(std::string_view letter, float to);
    void StopScaleHint();
    void CheckAndStopScaleHint(std::string_view foundWord);

    virtual Sequence PlayStartAnimation();
    virtual Sequence PlayClearAnimation();
    Sequence PlayLeaveClearAnimation();
    Sequence PlayPackageClearAnimation() { return PlayLeaveClearAnimation(); }

    Handle<Sprite> shine, shineBoard, rewardPinwheel;

protected:
    virtual int TilesPerPinwheel() const { return Size(); }

    Tiles pureLetters;

private:
    Tiles scaleHintLetters;
    Scope pinwheelCeremony;
};

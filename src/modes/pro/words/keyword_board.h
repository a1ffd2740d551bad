#pragma once

#include <string_view>

#include "engine/draw/veil.h"
#include "modes/pro/words/keyword_page.h"
#include "play/words/word_board.h"

class CoinCounter;

namespace ProMode {

class BonusWord;

// The keywords and bonus words of a level as rows of blank tiles, below the letter board. All must be found.
class KeywordBoard final : public Component, public IWordBoard {
public:
    static constexpr float LOCAL_POS_Y = -5.9f;
    // A find's animation has begun, and has ended.
    static inline Event<> OnCheckSuccess, OnCompleteCheckAnimate;

    void Load(const Data::Level& level, GameUtility::MODE mode) override;
    void ResetBoard() override;

    const std::vector<Handle<KeywordBase>>& Keywords() const { return keywords; }
    std::vector<Data::Keyword> Words() const override;
    const FoundWords& Found() const override { return found; }
    // Null when the level has no such word.
    KeywordBase* GetKeyword(std::string_view text) const;
    // Counted in reading order; null past the last.
    BonusWord* GetBonusWord(int index) const;
    // Found or not.
    bool IsKeywordString(std::string_view letters) const { return found.IndexOf(letters).has_value(); }

    // Plays the find of the word with these letters, and pays for a bonus word that the level's record lacks. Null for
    // any other letters, and for a word found before.
    KeywordBase* CheckKeyword(const std::string& markingWord, int packageIdx, int levelIdx);
    void RestoreFind(size_t wordIndex) override;

    bool IsRemainHintPoint() const;
    // The word whose next letter a hint opens; null when no tile is closed.
    KeywordBase* GetHintKeyword();

    // For the wand, the board comes forward over a curtain and its closed tiles blink and take presses.
    Sequence SetActiveInputMode(bool isActive);
    void AnimateRecoveryBlankColor() { AnimateColorForBlanks(Color::White(), 1); }

    Sequence PlayStartAnimation() override;
    Sequence SlidingOut() override;
    Sequence SlidingIn() override;

    Handle<KeywordPage> page;
    Handle<SceneObject> card;
    Handle<Veil> curtain;
    Handle<Label> descForWandItem;
    // Where bonus words pay into.
    Handle<CoinCounter> coinCounter;

private:
    Sequence Mark(KeywordBase& entry);
    Sequence AnimateEnableInputMode();
    Sequence AnimateDisableInputMode();
    Sequence AnimatePresence(bool isForward);
    Sequence AnimateColorForBlanks(Color toColor, float duration);
    void ShowWandParts(bool areShown);

    std::vector<Handle<KeywordBase>> keywords;
    FoundWords found;
    HintRounds hintRounds;
    Sequence comingForward;
    // The one ends with the level, the other with the next change of the blanks' colour.
    Scope animations, tinting;
};

}  // namespace ProMode

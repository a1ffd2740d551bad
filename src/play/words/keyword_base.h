#pragma once

#include <optional>

#include "data/levels/keyword.h"
#include "modules/pool/recycler.h"

class Font;
class WordLabel;

// One entry of the keyword board: a word to find.
class KeywordBase : public KSRecycler {
public:
    // The hint cursor of an entry that has no letter left to hint.
    static constexpr int kNoHintLeft = 999;

    void Release() override;

    const Data::Keyword& Word() const { return word; }
    const Data::Location& Location() const { return word.location; }
    bool IsMarked() const { return isMarked; }
    virtual bool IsHidden() const { return false; }
    virtual std::string Text() const = 0;

    int HintLetterIndex() const { return hintLetterIndex; }
    bool IsRemainHint() const { return hintLetterIndex != kNoHintLeft; }
    // The cell of the next letter to hint. Moves the cursor on.
    Point GetHintPoint();

    // What finding this word uncovers, once the board has worked it out.
    const std::vector<Data::HiddenLetter>& HiddenLetters() const { return hiddenLetters; }
    void SetHiddenLetters(std::vector<Data::HiddenLetter> letters) { hiddenLetters = std::move(letters); }
    bool HasHiddenLetter() const { return !hiddenLetters.empty(); }

    virtual float GetRenderedWidth() const = 0;
    // A roomy box around the entry, in its own space.
    Rect GetRenderedBound() const;
    // The width that it would like on its row, and the width that it gets.
    virtual float NaturalWidth() const = 0;
    void FitInto(float width);

    virtual void SetFont(const Font& font) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void EnableMarking(bool isImmediately) = 0;
    void StrikeThrough(Color markingColor, bool isImmediately);

    virtual Sequence PlayStartAnimation() = 0;
    // The found word leaves its slot, another one arrives in it, or it is ticked off where it stands.
    Sequence AnimateSuccessFadeOut();
    virtual Sequence AnimateRegenFadeIn() = 0;
    Tween AnimateSuccessCheckOnly();

    // Holds all that is drawn, and shrinks on a crowded row.
    Handle<SceneObject> body;

protected:
    virtual void Init(const Data::Keyword& data);
    virtual WordLabel& WholeWord() const = 0;
    // Grows from nothing.
    Sequence PopIn();

    bool isMarked = false;

private:
    Data::Keyword word;
    int hintLetterIndex = 0;
    std::vector<Data::HiddenLetter> hiddenLetters;
};

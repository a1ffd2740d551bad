#pragma once

#include "play/words/hidden_word_letter.h"
#include "play/words/keyword_base.h"

// An entry that is a row of covered slots, until they are all open or the word is found.
class HiddenWord final : public KeywordBase {
public:
    static constexpr char kTemplate[] = "HiddenWord";
    using Slots = std::vector<Handle<HiddenWordLetter>>;

    static HiddenWord& Create(const Data::Keyword& data, SceneObject& parent);
    void Release() override;

    // Null for an index that is no slot.
    HiddenWordLetter* At(int index) const;
    int Length() const { return static_cast<int>(letters.size()); }
    Slots GetLetters(bool isWithOutOpen = false) const;
    Slots GetStarLetters() const;
    bool IsOpen() const { return GetLetters(true).empty(); }
    // Its stars have been played out.
    bool IsStarBonus() const { return isStarBonus; }
    void SetIsStarBonus(bool isPlayed) { isStarBonus = isPlayed; }

    bool IsHidden() const override { return true; }
    std::string Text() const override { return Word().Letters(); }
    // From the first slot's centre to the last one's.
    float GetRenderedWidth() const override { return renderedWidth; }
    float NaturalWidth() const override;
    // These two reach the slots only.
    void SetFont(const Font& font) override;
    void SetColor(Color color) override;
    void EnableMarking(bool isImmediately) override;

    Sequence PlayStartAnimation() override;
    Sequence AnimateRegenFadeIn() override;
    Sequence AnimateGlow();
    // The slots give way to the whole word.
    void AnimateOpenComplete(bool withOutEffect);
    void HidewholeKeywordLabel();

    Handle<SceneObject> lettersRoot, openEffect;
    Handle<WordLabel> wholeKeywordLabel;
    Handle<Sprite> glowImage;

private:
    void Init(const Data::Keyword& data) override;
    WordLabel& WholeWord() const override { return *wholeKeywordLabel; }
    void SetLetters(const std::string& text);

    float renderedWidth = 0;
    Slots letters;
    bool isStarBonus = false;
};

#pragma once

#include <optional>
#include <vector>

#include "data/levels/keyword.h"
#include "modes/pro/words/keyword_letter.h"

namespace ProMode {

// A word to find, as a row of tiles that starts at the entry's origin.
class KeywordBase : public KSRecycler {
public:
    void Init(const Data::Keyword& data, float scale);
    void Release() override;

    const Data::Keyword& Word() const { return word; }
    const std::string& Text() const { return word.text; }
    // One for each character, spaces included.
    const std::vector<Handle<KeywordLetterBase>>& Letters() const { return letters; }
    bool IsMarked() const { return isMarked; }
    // In the world, with a margin.
    Rect GetRenderedBound() const;

    // Of the first closed tile, not counting spaces; nothing once the word is found or spelt out.
    std::optional<int> HintLetterIndex() const;
    bool IsRemainHint() const { return HintLetterIndex().has_value(); }
    void AnimateOpenByHintItem();

    Sequence PlayStartAnimation();
    // The tiles open one after another.
    Sequence AnimateSuccess(Color markingColor);

protected:
    virtual KeywordLetterBase& CreateLetter(SceneObject& parent) = 0;

private:
    std::vector<Handle<KeywordLetterBase>>::const_iterator FirstClosed() const;

    Data::Keyword word;
    std::vector<Handle<KeywordLetterBase>> letters;
    // From one tile's centre to the next.
    float pitch = 0;
    bool isMarked = false;
};

class Keyword final : public KeywordBase {
public:
    static constexpr char kTemplate[] = "PMKeyword";

private:
    KeywordLetterBase& CreateLetter(SceneObject& parent) override;
};

}  // namespace ProMode

#pragma once

#include "data/levels/level_data.h"
#include "holiday/play/keyword.h"
#include "play/hud/slide.h"
#include "play/words/word_rules.h"

namespace HolidayMode {

// The words of a mission, all in view at once, and which of them are found.
class KeywordBoard final : public Component {
public:
    static constexpr float LOCAL_POS_Y = -5.9f, kOutY = -13.4f;

    void Load(const Data::Level& level);
    void ResetBoard();

    // True for a word that is not found yet; it is then.
    bool CheckKeyword(const std::string& markingWord);
    bool CheckReverseKeyword(const std::string& markingWord) { return CheckKeyword(Reversed(markingWord)); }

    bool IsClear() const { return found.IsClear(); }
    int KeywordCount() const { return std::ssize(keywords); }
    int CheckedKeywordCount() const { return std::ssize(CheckedKeywords()); }
    const std::vector<std::string>& CheckedKeywords() const { return found.CheckedKeywords(); }
    std::vector<Data::Keyword> UnfoundWords() const { return found.Unfound(words); }
    // Of the next line.
    Color MarkingColor() const;

    Sequence PlayStartAnimation();
    Tween SlidingIn();
    Tween SlidingOut();

    Handle<KeywordPage> keywordPool;
    Handle<Slide> slide;

private:
    void KeywordsInit(const Data::Level& level);

    // Both in the level's order.
    std::vector<Data::Keyword> words;
    std::vector<Handle<Keyword>> keywords;
    FoundWords found;
    bool isOutPosition = false;
};

}  // namespace HolidayMode

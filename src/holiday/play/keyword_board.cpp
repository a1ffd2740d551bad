/*
 * Keeps the mission's words, their places on the card and the record of finds in step. Load fills
 * all three, CheckKeyword marks a word in both the view and the record, and the game reads the
 * record to know when it is won.
 */
#include "holiday/play/keyword_board.h"

#include <algorithm>

#include "data/visual_config.h"
#include "play/words/pop_in.h"

namespace HolidayMode {
namespace {

constexpr int kColumns = 3;

// Rows of three around the card's middle; a short last row is centred too.
Vec2 PlaceOf(int index, int count) {
    // With seven words there are three rows at a pitch of 0.76. Index 6 is alone in row 2, so it
    // lands at x 0 and y -0.76.
    const int row = index / kColumns, rows = (count + kColumns - 1) / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const Vec2 pitch(3.2f, rows < 3 ? 0.95f : 0.76f);
    return pitch * Vec2(index % kColumns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row);
}

}  // namespace

void KeywordBoard::Load(const Data::Level& level) {
    slide->SetIn();
    isOutPosition = false;
    KeywordsInit(level);
    found.Reset(words);
}

void KeywordBoard::KeywordsInit(const Data::Level& level) {
    std::vector<std::string> texts;
    for (const Data::Keyword& word : level.keywords) texts.push_back(word.text);
    keywords = keywordPool->Init(texts);
    // Cut to the places really taken, so a word that has no place is not asked for.
    words.assign(level.keywords.begin(), level.keywords.begin() + KeywordCount());
    for (int index = 0; const auto& keyword : keywords) keyword->SetLocalPosition(PlaceOf(index++, KeywordCount()));
}

void KeywordBoard::ResetBoard() {
    keywords.clear();
    words.clear();
    found.Reset();
}

bool KeywordBoard::CheckKeyword(const std::string& markingWord) {
    const auto index = found.Match(markingWord);
    if (!index) return false;
    // Coloured before the find is added, since the colour index comes from the finds.
    keywords[*index]->EnableMarking(MarkingColor());
    found.Add(markingWord);
    return true;
}

Color KeywordBoard::MarkingColor() const { return VisualConfig::Instance().MarkingColor(found.GetMarkingColorIndex()); }

Sequence KeywordBoard::PlayStartAnimation() {
    // Slides in only after an earlier SlidingOut, as in a continued game; Load has already put the
    // card in.
    return Sequence(*this).Append(isOutPosition ? SlidingIn() : Tween()).Append(PopInShuffled(*this, keywords));
}

Tween KeywordBoard::SlidingIn() {
    isOutPosition = false;
    return slide->SlideIn();
}

Tween KeywordBoard::SlidingOut() {
    isOutPosition = true;
    return slide->SlideOut();
}

}  // namespace HolidayMode

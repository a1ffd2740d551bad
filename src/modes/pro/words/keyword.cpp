/*
 * Lays a word out as a row of pooled tiles and steers their opening. Progress is kept in the
 * tiles: a hint looks for the first one still closed, while a find opens the whole row. Release
 * lets the tiles go, so that the entry can be initialised again.
 */
#include "modes/pro/words/keyword.h"

#include <algorithm>

#include "data/visual_config.h"
#include "modules/pool/pooled.h"

namespace ProMode {
namespace {

constexpr float kOpenInterval = 0.1f;
constexpr float kBoundMargin = 0.15f;

}  // namespace

void KeywordBase::Init(const Data::Keyword& data, float scale) {
    word = data;
    isMarked = false;
    pitch = VisualConfig::Instance().promodeKeywordLetterGap * scale;
    for (const char character : word.text) {
        KeywordLetterBase& tile = CreateLetter(Object());
        tile.Init(character, scale);
        // Uses the count before this tile is added, so centres fall at 0.5, 1.5 and 2.5 pitches
        // and the row's left edge at the origin.
        tile.SetLocalPosition({pitch * (letters.size() + 0.5f), 0, -0.1f});
        letters.emplace_back(tile);
    }
}

void KeywordBase::Release() {
    KSRecycler::Release();
    AbandonAll(letters);
}

Rect KeywordBase::GetRenderedBound() const {
    return Rect{Vec2(ToWorld({0, -pitch / 2})), Vec2(ToWorld({pitch * letters.size(), pitch / 2}))}.Grown(kBoundMargin);
}

std::vector<Handle<KeywordLetterBase>>::const_iterator KeywordBase::FirstClosed() const {
    return std::ranges::find_if(letters, [](const auto& tile) { return !tile->IsOpen(); });
}

std::optional<int> KeywordBase::HintLetterIndex() const {
    const auto closed = FirstClosed();
    if (closed == letters.end()) return std::nullopt;
    // For "ICE TEA" with ICE open, the closed tile is at 4 but the result is 3.
    return std::count_if(letters.begin(), closed, [](const auto& tile) { return tile->Text() != " "; });
}

void KeywordBase::AnimateOpenByHintItem() {
    if (const auto closed = FirstClosed(); closed != letters.end()) (*closed)->AnimateOpenByHintItem();
}

Sequence KeywordBase::PlayStartAnimation() {
    const Sequence sequence(*this);
    for (const auto& tile : letters) sequence.Insert(0, tile->PlayStartAnimation());
    return sequence;
}

Sequence KeywordBase::AnimateSuccess(Color markingColor) {
    isMarked = true;
    const Sequence sequence(*this);
    // The fourth tile starts at 0.3 s, but each call marks its tile open at once, so no hint picks
    // one meanwhile. Tiles opened by a hint turn again, into the marking colour.
    for (int i = 0; const auto& tile : letters)
        sequence.Insert(kOpenInterval * i++, tile->AnimateOpenLetter(markingColor.WithAlpha(1)));
    return sequence;
}

KeywordLetterBase& Keyword::CreateLetter(SceneObject& parent) { return TakeFromPool<KeywordLetter>(parent); }

}  // namespace ProMode

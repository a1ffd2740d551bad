/*
 * Holds the entries of one page in reading order and lays them out in rows of three. Adding,
 * inserting and removing change only the list and the parent; UpdatePosition has to follow before
 * the entries stand in their slots. The board moves entries between pages this way and keeps
 * ownership of them.
 */
#include "play/words/keyword_page.h"

#include "modules/pool/pooled.h"
#include "play/words/pop_in.h"
#include "play/words/word_rules.h"

namespace {

constexpr float kEntryGap = 0.42f;

// A long word in an outer column leans towards the middle.
float Shift(const KeywordBase& entry, int column) {
    // Each character past eight shifts the entry by 0.15: twelve characters give 0.6 to the right
    // in column 0, 0.6 to the left in column 2 and nothing in the middle.
    const auto excess = std::max<float>(static_cast<float>(entry.Text().size()) - 8, 0);
    return excess * 0.15f * static_cast<float>(1 - column);
}

}  // namespace

KeywordPage& KeywordPage::Create(int page, SceneObject& parent) {
    auto& created = TakeFromPool<KeywordPage>(parent);
    created.page = page;
    return created;
}

void KeywordPage::Release() {
    KillTweens();
    // Only the handles are dropped, so the pooled page comes back without old entries.
    keywords.clear();
    KSRecycler::Release();
}

std::optional<size_t> KeywordPage::IndexOf(const KeywordBase& entry) const {
    for (size_t i = 0; i < keywords.size(); ++i)
        if (keywords[i].Get() == &entry) return i;
    return std::nullopt;
}

// Also true for an empty page, which therefore never counts as a donor when the board reorganizes.
bool KeywordPage::IsAllMarked() const {
    return std::ranges::all_of(keywords, [](const auto& entry) { return entry->IsMarked(); });
}

void KeywordPage::Insert(size_t index, KeywordBase& entry) {
    keywords.emplace(keywords.begin() + static_cast<ptrdiff_t>(index), entry);
    entry.SetParent(keywordsRoot.Get());
}

void KeywordPage::Remove(const KeywordBase& entry) {
    std::erase_if(keywords, [&](const auto& held) { return held.Get() == &entry; });
}

KeywordBase& KeywordPage::GetKeywordWithRemove(size_t index) {
    // The reference is taken before Remove, because erasing shifts the handles behind this index.
    KeywordBase& entry = *keywords.at(index);
    Remove(entry);
    return entry;
}

KeywordBase* KeywordPage::GetMovableKeywordWithRemove() {
    for (size_t i = 0; i < keywords.size(); ++i)
        if (!keywords[i]->IsMarked()) return &GetKeywordWithRemove(i);
    return nullptr;
}

void KeywordPage::UpdatePosition() {
    // A list too short to fill its only page stands in the middle of the card.
    const int rows = std::clamp((static_cast<int>(keywords.size()) + WIDTH - 1) / WIDTH, 1, HEIGHT);
    // Four entries make two rows at 0.9 and 0.04; the root moves by (-0.82 - 0.04) / 2 = -0.43,
    // which centres them on the middle row's height. Three rows give 0, and later pages stay
    // aligned to the top.
    keywordsRoot->SetLocalY(page == 0 ? (keywordPosY.back() - keywordPosY[rows - 1]) / 2 : 0);

    for (int row = 0; row < rows; ++row) {
        const int first = row * WIDTH;
        const int count = std::min(WIDTH, static_cast<int>(keywords.size()) - first);
        std::vector<RowSpan> spans;
        for (int column = 0; column < count; ++column) {
            const KeywordBase& entry = *keywords[first + column];
            spans.push_back({keywordPosX[column] + Shift(entry, column), entry.NaturalWidth()});
        }
        // A row is fitted as a whole, since one word's room depends on its neighbours; positions
        // and widths are applied only afterwards.
        spans = FitRow(std::move(spans), rowWidth, kEntryGap);
        for (int column = 0; column < count; ++column) {
            keywords[first + column]->SetLocalPosition({spans[column].x, keywordPosY[row], keywordPosZ});
            keywords[first + column]->FitInto(spans[column].width);
        }
    }
}

Sequence KeywordPage::PlayStartAnimation() { return PopInShuffled(*this, keywords); }

/*
 * Decides what the player has found, which word is hinted next, and how the words are ordered and
 * fitted into a row. FoundWords keeps the level's words and the finds as plain letters, and its
 * answers come from comparing the two lists, so Reset must come before any lookup. HintRounds
 * carries its round from one call to the next. The remaining functions keep no state: they work on
 * what they are given and return a new result.
 */
#include "play/words/word_rules.h"

#include <algorithm>

#include "data/visual_config.h"
#include "engine/base/strings.h"

namespace {

std::string SortKey(const Data::Keyword& word) { return Strings::ToUpper(word.text); }

// The greatest width at which the spans, none wider than that, add up to no more than the room.
float WidthLimit(const std::vector<RowSpan>& spans, float room) {
    std::vector<float> widths;
    for (const RowSpan& span : spans) widths.push_back(span.width);
    // From the narrowest up, a span that fits its equal share keeps its width and leaves the rest
    // to the wider ones. Widths 1, 4 and 5 in a room of 8: 1 is under 2.67, which leaves 7 for
    // two; 4 is over 3.5, so the limit is 3.5 and the sum is 8.
    std::ranges::sort(widths);
    for (size_t i = 0; i < widths.size(); ++i) {
        const float share = room / static_cast<float>(widths.size() - i);
        if (widths[i] > share) return share;
        room -= widths[i];
    }
    // All of them fit, so the limit narrows nothing. The list must not be empty here, which FitRow
    // sees to.
    return widths.back();
}

}  // namespace

void FoundWords::Reset(const std::vector<Data::Keyword>& words) {
    checkedKeywords.clear();
    wanted.clear();
    for (const Data::Keyword& word : words) wanted.push_back(word.Letters());
}

std::optional<size_t> FoundWords::IndexOf(std::string_view letters) const {
    const auto word = std::ranges::find(wanted, letters);
    if (word == wanted.end()) return std::nullopt;
    return word - wanted.begin();
}

std::optional<size_t> FoundWords::Match(std::string_view letters) const {
    if (std::ranges::count(checkedKeywords, letters) > 0) return std::nullopt;
    return IndexOf(letters);
}

// An empty list of saved words gives an empty result, not nullopt.
std::optional<std::vector<size_t>> FoundWords::IndicesOf(const std::vector<std::string>& saved) const {
    std::vector<size_t> indices;
    for (const std::string& letters : saved) {
        const auto index = IndexOf(letters);
        if (!index) return std::nullopt;
        indices.push_back(*index);
    }
    return indices;
}

std::vector<Data::Keyword> FoundWords::Unfound(std::vector<Data::Keyword> words) const {
    // Match also fails for words that are not in the level, so those are dropped along with the
    // found ones.
    std::erase_if(words, [this](const Data::Keyword& word) { return !Match(word.Letters()); });
    return words;
}

// The first test keeps an empty list of words from counting as cleared, since 0 >= 0 holds. Only
// the lengths are compared, so a find must be added once.
bool FoundWords::IsClear() const { return !checkedKeywords.empty() && checkedKeywords.size() >= wanted.size(); }

bool FoundWords::IsShowPraise() const {
    const size_t count = checkedKeywords.size();
    // Up to 5 the odd counts qualify: 1, 3, 5. Above that a remainder of 2 does: 8, 11, 14.
    return count < wanted.size() && (count > 5 ? count % 3 == 2 : count % 2 == 1);
}

int FoundWords::GetMarkingColorIndex() const {
    // At least 1, because a modulo by an empty palette's size would divide by zero.
    const size_t colors = std::max<size_t>(VisualConfig::Instance().markingColors.size(), 1);
    return static_cast<int>(checkedKeywords.size() % colors);
}

std::string Reversed(std::string_view letters) { return {letters.rbegin(), letters.rend()}; }

std::optional<size_t> HintRounds::Next(std::span<const Word> words) {
    if (!isRemainOnlyHiddenWordsHint) {
        if (const auto keyword = NextAmong(words, false)) return keyword;
        isRemainOnlyHiddenWordsHint = true;
        // The hidden words start again from their first letters. The switch is not undone for this
        // object.
        hintLetterIndex = 0;
    }
    return NextAmong(words, true);
}

std::optional<size_t> HintRounds::NextAmong(std::span<const Word> words, bool hidden) {
    const auto isCandidate = [hidden](const Word& word) { return word.isHidden == hidden && word.nextLetter; };
    // Without a candidate the loop below would not end.
    if (std::ranges::none_of(words, isCandidate)) return std::nullopt;
    // The round rises only when no candidate is due. With next letters 1 and 0 in round 0 the
    // second word is picked; once both stand at 1, the round becomes 1 and the first is picked.
    // The <= also picks up a word that has fallen behind the round.
    for (;; ++hintLetterIndex)
        for (size_t i = 0; i < words.size(); ++i)
            if (isCandidate(words[i]) && *words[i].nextLetter <= hintLetterIndex) return i;
}

std::vector<WordSlot> SlotOrder(std::vector<Data::Keyword> keywords, std::vector<Data::Keyword> hiddenWords) {
    std::ranges::stable_sort(keywords, {}, SortKey);
    std::ranges::stable_sort(hiddenWords, {}, SortKey);
    const size_t hiddenCount = hiddenWords.size();

    std::vector<WordSlot> slots;
    // The 0 only marks the slot as hidden; the real index is given below.
    for (Data::Keyword& word : hiddenWords) slots.push_back({std::move(word), 0});
    for (Data::Keyword& word : keywords) slots.push_back({std::move(word), std::nullopt});
    // Unless they fill more than the top row, the first hidden word takes its middle.
    if (hiddenCount > 0 && hiddenCount <= 3 && slots.size() > 1) std::swap(slots[0], slots[1]);

    // Numbered after the swap, so the indices follow the places. Hidden A and B with keyword C end
    // up as B, A, C, where B has index 0 and A has 1.
    size_t next = 0;
    for (WordSlot& slot : slots)
        if (slot.hiddenIndex) slot.hiddenIndex = next++;
    return slots;
}

std::vector<WordSlot> BonusSlotOrder(const std::vector<Data::Keyword>& keywords,
                                     const std::vector<Data::Keyword>& hiddenWords) {
    std::vector<WordSlot> slots;
    // The hidden words go in first, so the size before each push is the word's index in the level.
    for (const Data::Keyword& word : hiddenWords) slots.push_back({word, slots.size()});
    for (const Data::Keyword& word : keywords) slots.push_back({word, std::nullopt});
    // Being stable, the sort leaves a hidden word ahead of a keyword with an equal key.
    std::ranges::stable_sort(slots, {}, [](const WordSlot& slot) {
        return slot.hiddenIndex ? Strings::ToUpper(slot.word.Letters()) : SortKey(slot.word);
    });
    return slots;
}

bool IsStarLetter(char letter, size_t wordIndex, const std::vector<Data::Keyword>& words) {
    for (size_t i = 0; i < words.size(); ++i)
        if (i != wordIndex && words[i].text.find(letter) != std::string::npos) return false;
    return true;
}

std::vector<Data::HiddenLetter> UncoveredBy(std::string_view letters, const std::vector<std::string>& covered) {
    std::vector<Data::HiddenLetter> uncovered;
    // Sorted by hidden word, then by letter of the find. "AB" against a single "BA" gives letter 0
    // at slot 1, then letter 1 at slot 0.
    for (int word = 0; word < std::ssize(covered); ++word)
        for (int letter = 0; letter < std::ssize(letters); ++letter)
            for (int slot = 0; slot < std::ssize(covered[word]); ++slot)
                if (covered[word][slot] == letters[letter]) uncovered.push_back({letter, word, slot});
    return uncovered;
}

std::vector<RowSpan> FitRow(std::vector<RowSpan> spans, float rowWidth, float gap) {
    // Also keeps size() - 1 below from wrapping round.
    if (spans.empty()) return spans;
    const float limit = WidthLimit(spans, rowWidth - gap * static_cast<float>(spans.size() - 1));

    // Expects the spans from left to right. This pass pushes them right, off the left edge and
    // each other; the next pulls them back inside the right edge. In a row of 10 with a gap of 1,
    // two spans of width 4 at 3 and 4 first move to 3 and 8, then to -2 and 3.
    float edge = -rowWidth / 2;
    for (RowSpan& span : spans) {
        span.width = std::min(span.width, limit);
        span.x = std::max(span.x, edge + span.width / 2);
        edge = span.x + span.width / 2 + gap;
    }
    edge = rowWidth / 2;
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        span->x = std::min(span->x, edge - span->width / 2);
        edge = span->x - span->width / 2 - gap;
    }
    return spans;
}

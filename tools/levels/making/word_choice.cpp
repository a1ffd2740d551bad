#include "levels/making/word_choice.h"

#include <algorithm>

#include "engine/base/random.h"
#include "levels/rules/word_rules.h"

namespace levels {
namespace {

// Longer words crowd a column of the word list.
constexpr int kMaxListedLength = 11;
// A fuller board is hard to lay out and leaves nothing to search through.
constexpr int kMaxCoverPercent = 80;

struct Candidate {
    int rank;
    std::string text;
    std::string letters;

    auto operator<=>(const Candidate&) const = default;
};

// Each word draws its own lot, so that a word more or less in the theme or the package leaves the others in their
// order. Lengths near two thirds of the board have the better odds: short words go to small boards, long ones to large.
std::vector<Candidate> RankWords(const Recipe& recipe, uint64_t seed) {
    const int size = recipe.step.size;
    std::vector<Candidate> candidates;
    for (const std::string& text : recipe.theme.words) {
        std::string letters = text;
        std::erase(letters, ' ');
        const int length = letters.size();
        if (length > size || text.size() > kMaxListedLength || recipe.taken.contains(text)) continue;
        const int lot = RandomSource(seed ^ SeedOf(text)).Range(0, 1000);
        candidates.push_back({lot + 30 * std::abs(3 * length - 2 * size), text, std::move(letters)});
    }
    std::ranges::sort(candidates);
    return candidates;
}

std::vector<Candidate> TakeBest(std::vector<Candidate> ranked, const Recipe& recipe) {
    std::vector<Candidate> chosen;
    for (Candidate& next : ranked) {
        if (std::ssize(chosen) == recipe.wordCount) break;
        if (std::ranges::none_of(chosen, [&](const Candidate& word) { return Overlap(word.letters, next.letters); }))
            chosen.push_back(std::move(next));
    }
    return chosen;
}

bool IsTooMuch(const std::vector<Candidate>& words, int size) {
    int letters = 0;
    for (const Candidate& word : words) letters += word.letters.size();
    return 100 * letters > kMaxCoverPercent * size * size;
}

// Three blanks give too little to guess from.
bool CanHide(const Candidate& word) {
    return word.text == word.letters && word.text.size() >= 4 && word.text.size() <= kMaxHiddenLength;
}

}  // namespace

uint64_t SeedOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::optional<Data::Level> ChooseWords(const Recipe& recipe, int draw) {
    const uint64_t seed = SeedOf(std::to_string(draw) + recipe.key);
    const std::vector<Candidate> words = TakeBest(RankWords(recipe, seed), recipe);
    if (std::ssize(words) < recipe.wordCount || IsTooMuch(words, recipe.step.size)) return std::nullopt;

    Data::Level level;
    level.key = recipe.key;
    level.description = recipe.theme.title;
    level.category = static_cast<int>(recipe.theme.category);
    level.size = recipe.step.size;
    // By the key alone: were it drawn anew, the draws that hide least would pass most often.
    const int toHide = RandomSource(SeedOf(recipe.key)).Range(recipe.step.hidden.first, recipe.step.hidden.last + 1);
    for (const Candidate& word : words) {
        const bool isHidden = std::ssize(level.hiddenWords) < toHide && CanHide(word);
        (isHidden ? level.hiddenWords : level.keywords).push_back({word.text});
    }
    if (std::ssize(level.hiddenWords) < toHide || !CheckWords(level, recipe.mode).empty()) return std::nullopt;
    return level;
}

}  // namespace levels

/*
 * Turns a level's words into rows of pooled entries. Keywords and hidden words are merged and
 * sorted; RowSpace picks how many letters a row holds, and FillRows shares the words out. The
 * scale follows from that space, and each entry is initialised with it before it is placed. If the
 * rows stand higher than the room for them, the whole page shrinks, not the single entries.
 */
#include "modes/pro/words/keyword_page.h"

#include <algorithm>

#include "data/visual_config.h"
#include "modes/pro/words/bonus_word.h"
#include "modes/pro/words/row_rules.h"
#include "modules/pool/pooled.h"
#include "platform/diagnostics/debugger.h"

namespace ProMode {
namespace {

struct ListedWord {
    Data::Keyword word;
    bool isBonus;
};

std::vector<ListedWord> LongestFirst(const Data::Level& level) {
    std::vector<ListedWord> words;
    for (const Data::Keyword& word : level.keywords) words.push_back({word, false});
    for (const Data::Keyword& word : level.hiddenWords) words.push_back({word, true});
    std::erase_if(words, [](const ListedWord& listed) {
        return !Debugger::Assert(!listed.word.Letters().empty(), "A word has no letters");
    });
    // The sort is stable, so words of equal length keep the level's order, keywords before hidden
    // words.
    std::ranges::stable_sort(words, std::greater(), [](const ListedWord& listed) { return listed.word.text.size(); });
    return words;
}

KeywordBase& CreateEntry(const ListedWord& listed, SceneObject& parent) {
    if (listed.isBonus) return TakeFromPool<BonusWord>(parent);
    return TakeFromPool<Keyword>(parent);
}

}  // namespace

std::vector<Handle<KeywordBase>> KeywordPage::LayOut(const Data::Level& level) {
    const std::vector<ListedWord> words = LongestFirst(level);
    std::vector<int> lengths;
    for (const ListedWord& listed : words) lengths.push_back(listed.word.text.size());
    const int space = RowSpace(lengths);
    const std::vector<WordRow> rows = FillRows(lengths, space);
    Debugger::Assert(rows.size() <= kRowCount, "keyword length overflow");

    // A space of 9 gives scale 2 and one of 18 gives 1; a longest word of 24 letters gives 0.75.
    const float scale = static_cast<float>(MAX_SPACE) / space;
    const float pitch = VisualConfig::Instance().promodeKeywordLetterGap * scale;
    const float rowsHeight = GapY(scale) * rows.size();
    SetLocalScale(rowsHeight > height ? height / rowsHeight : 1);

    std::vector<Handle<KeywordBase>> entries;
    // The rows are centred on 0: three rows with a gap of 10 lie at 10, 0 and -10.
    float y = (rowsHeight - GapY(scale)) / 2;
    for (const WordRow& row : rows) {
        float x = -pitch * row.width / 2;
        for (const size_t index : row.words) {
            KeywordBase& entry = CreateEntry(words[index], Object());
            entry.Init(words[index].word, scale);
            entry.SetLocalPosition({x, y, -0.1f});
            entries.emplace_back(entry);
            // The extra pitch is the gap between neighbours, which WordRow's width counts as well.
            x += pitch * (lengths[index] + 1);
        }
        y -= GapY(scale);
    }
    return entries;
}

}  // namespace ProMode

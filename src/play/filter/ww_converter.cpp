/*
 * Replaces letters of a board that spell a listed word. Init turns the list into a trie, and
 * Confirmation repeats Execute until a pass changes nothing. A pass keeps the board, its size and
 * its protected cells in members that the search and the replacement read, so one instance can run
 * only one pass at a time. Until Init has loaded a list, boards come back unchanged.
 */
#include "play/filter/ww_converter.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace {

constexpr int kMaxPasses = 5;

// A direction's code is its place in the three by three cells around a letter: NE, E, S and SE.
constexpr int kForwardDirs[] = {2, 5, 7, 8};
// The remainder gives the column and the quotient the row, each less one: code 2 becomes {1, -1},
// up and to the right, and code 7 becomes {0, 1}, straight down.
WordPosition StepOf(int dir) { return {dir % 3 - 1, dir / 3 - 1}; }

int Sign(int value) { return (value > 0) - (value < 0); }

std::vector<std::string> WordsOf(std::string list) {
    std::erase_if(list, [](char c) { return c == '[' || c == ']' || c == '"'; });
    if (Strings::Trim(list).empty()) return {};
    return Strings::Split(list, ',');
}

}  // namespace

bool WWConverter::Init(std::string_view path, bool reset) {
    if (rootTrie.HasChild() && !reset) {
        Console::Info("wrongWordList had ALREADY been initialized!");
        return false;
    }
    const auto list = Resources::Read(path);
    if (!list) {
        Console::Error(fmt::format("The word list \"{}\" is missing", path));
        return false;
    }
    // Replaced only after the read has worked, so a missing resource leaves an earlier list in
    // force.
    rootTrie = WWTrie();
    for (const std::string& word : WordsOf(*list))
        if (!WWTrie::Add(rootTrie, Strings::Trim(word)))
            Console::Warning(fmt::format("Skipped an empty word in \"{}\"", path));
    return true;
}

std::string WWConverter::Confirmation(std::string board, int w, int h, std::span<const int> ignorePos) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        std::string result = Execute(board, w, h, ignorePos);
        if (result == board) break;
        board = std::move(result);
    }
    return board;
}

std::string WWConverter::Execute(const std::string& board, int w, int h, std::span<const int> ignorePos) {
    if (!rootTrie.HasChild()) return board;
    if (w < 0 || h < 0 || std::ssize(board) != int64_t{w} * h) {
        Console::Error(fmt::format("A board of {} letters is not {} by {}", board.size(), w, h));
        return board;
    }
    originBoard = board;
    width = w;
    height = h;
    Protect(ignorePos);

    std::string result = board;
    for (int i = 0; i < w * h; ++i) {
        // Searching the untouched board instead of the result finds two words that cross even
        // after the first has lost their shared letter.
        const WWTrie* first = rootTrie.Find(board[i]);
        if (!first) continue;
        const WordPosition start = {i % w, i / w};
        for (const int dir : FindAbleDir(start.X, start.Y))
            if (const WordPosition end = CheckRecursive(*first, start, dir); end != WordPosition::EndCard)
                ChangeWrongWord(start, end, result);
    }
    return result;
}

void WWConverter::Protect(std::span<const int> ignorePos) {
    ignorePosition.assign(originBoard.size(), false);
    for (const int cell : ignorePos) {
        if (cell >= 0 && cell < std::ssize(ignorePosition))
            ignorePosition[cell] = true;
        else
            Console::Error(fmt::format("Skipped ignorePos {}: it is not on the board", cell));
    }
}

std::vector<int> WWConverter::FindAbleDir(int x, int y) const {
    std::vector<int> dirs;
    for (const int dir : kForwardDirs)
        if (const WordPosition step = StepOf(dir); IsInBoard(x + step.X, y + step.Y)) dirs.push_back(dir);
    return dirs;
}

// Walks trie and board in step, one letter a call. The first child that ends a word wins, so with
// CAR and CART listed only the cells of CAR are reported.
WordPosition WWConverter::CheckRecursive(const WWTrie& node, WordPosition pos, int dir) {
    ++callCheck;
    const WordPosition next = pos + StepOf(dir);
    const WWTrie* child = IsInBoard(next.X, next.Y) ? node.Find(GetLetter(next.X, next.Y)) : nullptr;
    if (!child) return WordPosition::EndCard;
    return child->IsEnd() ? next : CheckRecursive(*child, next, dir);
}

void WWConverter::ChangeWrongWord(WordPosition start, WordPosition end, std::string& result) const {
    const WordPosition step = {Sign(end.X - start.X), Sign(end.Y - start.Y)};
    // A search takes at least one step, so start and end differ and the step is not zero. Running
    // to end + step includes the last cell: from x 2 to 4 it covers 2, 3 and 4.
    for (WordPosition pos = start; pos != end + step; pos = pos + step) {
        const int cell = pos.X + pos.Y * width;
        if (!ignorePosition[cell]) result[cell] = GetRandomLetterWithoutParam(result[cell]);
    }
}

char WWConverter::GetRandomLetterWithoutParam(char ex) {
    const char letter = static_cast<char>(Random::Range(int{'A'}, int{'Z'}));
    return letter == ex ? 'Z' : letter;
}

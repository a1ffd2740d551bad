// Playing on the letter board.

#include "driver/board.h"

#include <fmt/format.h>

#include "driver/command.h"
#include "driver/gestures.h"
#include "engine/base/strings.h"
#include "play/board/letter.h"
#include "play/marking/marking_lines.h"

namespace drive {
namespace {

// Long enough for a daily mission's board to scroll a word into view.
constexpr double kPatience = 60;
// Of rolling areas, for one word.
constexpr int kMostTurns = 24;

// Column first: "3,4" is column 3 of row 4. The parts are wrapped as Arguments so that Count
// rejects signs and letters, while "3" and "1,2,3" fail on the number of parts.
Point CellAt(const Arguments& arguments, size_t index) {
    const Arguments parts{Strings::Split(arguments.Word(index), ',')};
    if (parts.words.size() != 2) throw Failure(arguments.Word(index) + " is not a cell");
    return {parts.Count(0), parts.Count(1)};
}

void DragBetweenCells(Session& session, const Arguments& arguments) {
    std::optional<Stroke> stroke;
    const auto isReady = [&] {
        // The stroke is worked out anew at each try and kept from the one that succeeds, so the
        // swipe uses points that hold for the current frame, even after the board has scrolled.
        return (stroke = StrokeBetween(CellAt(arguments, 0), CellAt(arguments, 1))).has_value();
    };
    if (!session.RunUntil(isReady, kPatience)) throw Failure("the board takes no such drag");
    Swipe(session, stroke->from, stroke->to);
}

void TurnArea(Session& session, const Arguments& arguments) {
    const Point cell = CellAt(arguments, 0);
    if (!session.RunUntil([&] { return HubOfAreaAt(cell).has_value(); }, kPatience))
        throw Failure("no area turns there");
    // Asked again instead of kept from the wait; no frame runs in between, so the answer still
    // holds.
    Tap(session, *HubOfAreaAt(cell));
}

// Taps scrambled areas until some word can be dragged. Running out of patience and reaching the
// limit of turns end in the same Failure, so an area that does not come right cannot keep a script
// going forever.
void UncoverAWord(Session& session) {
    for (int turns = 0; turns <= kMostTurns; ++turns) {
        if (!session.RunUntil([] { return !StrokesOfWords().empty() || HubOfScrambledArea(); }, kPatience)) break;
        // A word that can already be dragged wins over turning, which might scramble it again.
        if (!StrokesOfWords().empty()) return;
        Tap(session, *HubOfScrambledArea());
    }
    throw Failure("no word can be dragged");
}

void FindOneWord(Session& session) {
    UncoverAWord(session);
    // Counted after the uncovering and compared right after the swipe, so the word has to count by
    // the time Swipe returns.
    const int before = UnfoundWordCount();
    const Stroke stroke = StrokesOfWords().front();
    Swipe(session, stroke.from, stroke.to, 4);
    if (UnfoundWordCount() >= before) throw Failure("a word was dragged and did not count");
}

void Solve(Session& session, const Arguments& arguments) {
    // The loop below reads the count once, at its start. Without this wait, a level still loading
    // would report 0 words and "solve" would end without having done anything.
    if (!session.RunUntil([] { return UnfoundWordCount() > 0; }, kPatience)) throw Failure("no level is being played");
    // An N larger than the number of words left fails in FindOneWord, once nothing can be dragged
    // any more.
    for (int left = arguments.Has(0) ? arguments.Count(0) : UnfoundWordCount(); left > 0; --left) FindOneWord(session);
}

// Any input given next lands in the last frame before the clear.
void AwaitLastFrame(Session& session, const Arguments&) {
    if (!session.RunUntil(AwaitsClear, kPatience)) throw Failure("no level came to the frame before its clear");
}

void ExpectCount(const Arguments& arguments, int actual) {
    if (actual != arguments.Count(0)) throw Failure(fmt::format("there are {}", actual));
}

void ExpectUnfound(Session&, const Arguments& arguments) { ExpectCount(arguments, UnfoundWordCount()); }

void ExpectThrown(Session&, const Arguments& arguments) {
    // Summed over the grids found, whereas ExpectLine looks up its cells in the first grid.
    int thrown = 0;
    for (const LetterGrid* grid : SceneObject::FindAll<LetterGrid>())
        thrown += std::ranges::count_if(grid->Letters(), [](const auto& tile) { return tile->IsThrew(); });
    ExpectCount(arguments, thrown);
}

void ExpectLine(Session&, const Arguments& arguments) {
    const auto grids = SceneObject::FindAll<LetterGrid>();
    const auto covers = [&](const MarkingLine& line, size_t index) {
        const Letter* tile = grids.empty() ? nullptr : grids.front()->At(CellAt(arguments, index));
        // The tile's position is brought into the line image's own space, so a slanted line is
        // tested against its real outline and not an upright box around it. A cell without a tile
        // counts as not covered.
        return tile && line.image->LocalBounds().Contains(Vec2(line.image->ToLocal(tile->Position())));
    };
    for (const MarkingLines* lines : SceneObject::FindAll<MarkingLines>())
        for (const auto& line : lines->MarkedLines())
            if (covers(*line, 0) && covers(*line, 1)) return;
    throw Failure("no line covers both cells");
}

}  // namespace

// The first text of an entry is also parsed: its spaces count the arguments, which is why a cell
// is written "C,R" without one.
Commands BoardCommands() {
    return {
        {"drag C,R C,R", "drags from one cell of the board to another, counted from 0,0", DragBetweenCells},
        {"solve [N]", "drags the next N unfound words, or all, turning rolling areas where it must", Solve},
        {"await-last-frame", "waits up to 60 s until the last word has settled; the next input lands before the clear",
         AwaitLastFrame},
        {"turn C,R", "taps the hub of the rolling area that holds the cell", TurnArea},
        {"expect-unfound N", "that many words are left to find", ExpectUnfound},
        {"expect-thrown N", "the pinwheel has thrown that many tiles", ExpectThrown},
        {"expect-line C,R C,R", "the line of a found word covers both cells", ExpectLine},
    };
}

}  // namespace drive

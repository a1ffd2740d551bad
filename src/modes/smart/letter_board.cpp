/*
 * Builds the square board, swaps in clue tiles, and lays rolling areas over it. Two views of the
 * tiles are kept: letters says where each tile lies now, solvedLetters where it belongs once the
 * areas are turned right. A finished turn reaches letters through ApplyArea, while solvedLetters
 * stays as loaded. Found words count down their clues, with effects during play or silently when
 * an earlier find is restored.
 */
#include "modes/smart/letter_board.h"

#include "platform/diagnostics/debugger.h"
#include "play/effects/flying_letters.h"

namespace SmartMode {
namespace {

constexpr float kClueStagger = 0.05f;

}  // namespace

void LetterBoard::Load(const Data::Level& level) {
    // CreateLetter looks objects up here, so they must be in place before the base class builds
    // the tiles.
    objectInfos = level.objectInfos;
    SquareBoard::Load(level);
    // Starts as a plain copy; CreateArea then rewrites only the cells inside areas.
    solvedLetters = letters;
    for (const Data::AreaInfo& info : level.areaInfos) CreateArea(info, level);
}

void LetterBoard::ResetBoard() {
    clueEffects.Renew();
    clueLetters.clear();
    solvedLetters.clear();
    SquareBoard::ResetBoard();
    // The list is emptied before the areas are handed back, and handles whose area is already gone
    // are skipped.
    for (const auto& area : std::exchange(rollingAreas, {}))
        if (area) KSPool::Abandon(*area);
}

// Clue letters

Letter& LetterBoard::CreateLetter(char character, int index, SceneObject& parent) {
    // The level keys its objects by the cell's index written as decimal text.
    const auto object = objectInfos.find(std::to_string(index));
    return object == objectInfos.end() ? SquareBoard::CreateLetter(character, index, parent)
                                       : CreateObjectLetter(character, index, object->second);
}

Letter& LetterBoard::CreateObjectLetter(char character, int index, const Data::ObjectInfo& info) {
    if (info.type == GameUtility::LETTER_OBJECT::CLUE)
        return *clueLetters.emplace_back(ClueLetter::Create(character, index, Size(), info.v1, Object()));
    Debugger::Error("--- Wrong LETTER_OBJECT type");
    return SquareBoard::CreateLetter(character, index, Object());
}

void LetterBoard::CheckClueLetter(const Tiles& found, Action callback) {
    const Sequence effects = Sequence(clueEffects).OnComplete(std::move(callback));
    for (int crossed = 0; const auto& clue : clueLetters) {
        const auto isClue = [&](const Handle<Letter>& tile) { return tile.Get() == clue.Get(); };
        if (clue->IsEmpty() || std::ranges::none_of(found, isClue)) continue;
        const Vec3 home = clue->Position() - Vec3(0, 0, 1);
        // The effects run side by side, the first clue on the word delayed by 0.05 s, the second
        // by 0.1 s. The count itself drops at once, without waiting for them.
        effects.Join(CollectExWordLetterEffect::Create(*clue, Object())
                         .Play(home + Vec3(-1, 1, 0), home, ++crossed * kClueStagger, clue->PlayDecreaseCountEffect()));
        clue->DecreaseCount();
    }
    // Appended, so these follow the countdown effects, one after another. A clue that was created
    // with count 0 also plays here, at the first find.
    for (const auto& clue : clueLetters)
        if (clue->IsEmpty()) effects.Append(clue->PlayCompleteEffect());
    // Only the list forgets the empty clues; their tiles stay on the board. This keeps a clue from
    // completing twice.
    std::erase_if(clueLetters, [](const auto& clue) { return clue->IsEmpty(); });
}

void LetterBoard::RecoverClueCounts(const Data::Keyword& found) {
    // A word's cells hold for the solved board, so the tile meant for a cell is asked for, not the
    // one that lies there while an area is still scrambled.
    for (const Point cell : found.Cells())
        if (auto* clue = dynamic_cast<ClueLetter*>(TileMeantFor(cell))) clue->DecreaseCount();
    std::erase_if(clueLetters, [](const auto& clue) { return clue->IsEmpty(); });
}

// Rolling areas

void LetterBoard::CreateArea(const Data::AreaInfo& info, const Data::Level& level) {
    if (info.type != GameUtility::LETTER_AREA::ROLLING) return Debugger::Error("--- Wrong LETTER_AREA type");
    const auto block = BlockOf(info, level);
    // Reads the block unchecked, so it may run only after the test for an empty block in the
    // condition below.
    const auto overlaps = [&](const auto& other) { return other->Extent().Overlaps(*block); };
    if (!block || std::ranges::any_of(rollingAreas, overlaps))
        return Debugger::Error("The area from {},{} to {},{} is no free square of the board", info.v1, info.v2, info.v3,
                               info.v4);

    const int turns = TurnsToSolve(*block, level);
    // Each tile is entered at the cell where the solving turns will carry it. With side 2 and one
    // turn, the tile at the top left is entered at the top right. The areas may not overlap, or a
    // second one would overwrite these entries.
    for (const Point cell : block->Cells()) solvedLetters[At(block->Turned(cell, turns))->Index()] = At(cell);
    KeepBadgesClearOfHub(*rollingAreas.emplace_back(RollingArea::Create(*block, *this)));
}

void LetterBoard::ApplyArea(const RollingArea& area) {
    for (int i = 0; i < area.Count(); ++i) {
        // The area's own list is already in its new order, while its board indices stay fixed, so
        // pairing them by position moves the tiles.
        const int index = area.IndexToLetterBoardIndex(i);
        letters[index] = area.Item(i);
        letters[index]->SetIndex(index, Size());
    }
    // The turn may have brought another clue beside the hub, or taken one away from it.
    KeepBadgesClearOfHub(area);
    PrintLetterIdx();
}

void LetterBoard::KeepBadgesClearOfHub(const RollingArea& area) {
    for (int i = 0; i < area.Count(); ++i)
        if (auto* clue = dynamic_cast<ClueLetter*>(&area.Item(i))) clue->SetBadgeOnLeft(clue->Cell() == area.HubCell());
}

void LetterBoard::PrintLetterIdx() const {
    std::string rows;
    for (const auto& tile : letters)
        rows += fmt::format("({},{}), {}", tile->X(), tile->Y(), tile->X() + 1 == Size() ? "\n" : "");
    Debugger::Verbose("{}", rows);
}

Letter* LetterBoard::TileMeantFor(Point cell) const {
    return At(cell) ? solvedLetters[At(cell)->Index()].Get() : nullptr;
}

void LetterBoard::CheckAndSavePureLetter(const std::vector<Data::Keyword>& words) {
    SquareBoard::CheckAndSavePureLetter(words);
    for (const auto& area : rollingAreas) {
        const auto isInArea = [&](const Handle<Letter>& tile) { return area->Holds(*tile); };
        // All or nothing: if three tiles of a 2 by 2 area count as pure and one does not, the
        // three are removed too.
        if (std::ranges::count_if(pureLetters, isInArea) < area->Count()) std::erase_if(pureLetters, isInArea);
    }
}

}  // namespace SmartMode

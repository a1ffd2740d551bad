/*
 * Draws marks with one live line and turns each finished mark into a kept copy, so a drag and a
 * restored word go through the same steps. After a copy the live line is erased, hung back on this
 * object and lifted over the kept lines.
 */
#include "play/marking/marking_lines.h"

#include "modules/pool/pool.h"

namespace {

constexpr float kFirstLineZ = -2;
constexpr float kLineStepZ = -0.01f;

}  // namespace

void MarkingLines::Init(int boardSize) {
    markingLine->SetMarkingSize(boardSize);
    EraseCurrentMarkedLine();
    PutLiveLineOnTop();
}

void MarkingLines::BackupCurrentMarkedLine(Tiles letters, bool isReverse) {
    if (isReverse) std::ranges::reverse(letters);
    markingLine->SetMarkedLetters(std::move(letters));
    markedLines.emplace_back(markingLine->Copy());
    EraseCurrentMarkedLine();
    PutLiveLineOnTop();
}

void MarkingLines::EraseCurrentMarkedLine() {
    markingLine->EraseMarking();
    // Left under its tile, it would go to the pool with it.
    markingLine->AttachTo(&Object());
}

void MarkingLines::RecoveryMarkedKeyword(const Tiles& letters, DIRECTION direction, Color color) {
    if (letters.empty()) return;
    StartMarking(*letters.front(), color);
    DragMarking(*letters.back(), direction);
    BackupCurrentMarkedLine(letters, false);
}

void MarkingLines::RemoveAllMarkedLine() {
    EraseCurrentMarkedLine();
    // The list is emptied before the first line is given up, so code reached from Abandon no
    // longer finds the lines there.
    for (const auto& line : std::exchange(markedLines, {}))
        if (line) KSPool::Abandon(*line);
}

Sequence MarkingLines::PlayClearAnimation() {
    const Sequence sequence(*this);
    for (int i = 0; const auto& line : markedLines) sequence.Join(line->AnimateScaleUpDown(0.1f * i++));
    return sequence;
}

// A smaller z lies nearer: with no kept line the live one is at -2, with three at -2.03.
void MarkingLines::PutLiveLineOnTop() { markingLine->SetLocalZ(kFirstLineZ + kLineStepZ * markedLines.size()); }

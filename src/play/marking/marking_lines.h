#pragma once

#include "play/marking/marking_line.h"

// The line of the running drag, and the kept lines of the words found, each over the one before.
class MarkingLines final : public Component {
public:
    // Readies the live line for a board. Kept lines stay.
    void Init(int boardSize);

    void StartMarking(Letter& start, Color color) { markingLine->StartMarking(start, color); }
    void DragMarking(const Letter& end, DIRECTION direction) { markingLine->DragMarking(end, direction); }
    Color CurrentColor() const { return markingLine->GetColor(); }
    // Keeps a copy of the live line, and erases that. The tiles come in the order dragged.
    void BackupCurrentMarkedLine(Tiles letters, bool isReverse);
    void EraseCurrentMarkedLine();

    // The line of a word that was found on an earlier visit.
    void RecoveryMarkedKeyword(const Tiles& letters, DIRECTION direction, Color color);
    // The live line too.
    void RemoveAllMarkedLine();

    // The kept lines pulse, one after another.
    Sequence PlayClearAnimation();

    const std::vector<Handle<MarkingLine>>& MarkedLines() const { return markedLines; }

    Handle<MarkingLine> markingLine;

private:
    void PutLiveLineOnTop();

    std::vector<Handle<MarkingLine>> markedLines;
};

/*
 * Turns pointer events into tile selections. Presses and drags that pass the gate become rays, the
 * grid picks the tile under them, and the drag tracker reports the selection back through its
 * events to be marked. A release hands the final selection to JudgeMarking. RegisterEvent has to
 * run first, as it makes the tracker.
 */
#include "play/session/board_game.h"

#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "play/board/letter.h"
#include "ui/input/input_manager.h"

BoardGame::BoardGame() {
    OnMessage("OnEscape", [this] { OnEscape(); });
}

void BoardGame::RegisterEvent() {
    // Old subscriptions go first: a second call would otherwise answer each press twice, and some
    // of them belong to the tracker about to be replaced.
    registered.Clear();
    drag.emplace(Grid());
    registered += drag->began.Subscribe([this](const Selection& selection) {
        PlayDragSound();
        StartMarking(selection);
    });
    registered += drag->changed.Subscribe([this](const Selection& selection) {
        const Letter& end = *selection.tiles.back();
        Debugger::Verbose("--- EndMarkingLetter : {},{}", end.X(), end.Y());
        PlayDragSound();
        DragMarking(selection);
    });

    using Pointer = InputManagerWithStylusPen;
    registered += Pointer::onMouseDown.Subscribe([this](Vec2 position) { OnPress(position); });
    registered += Pointer::onMouseDrag.Subscribe([this](Vec2 position) { OnDragMove(position); });
    registered += Pointer::onMouseUp.Subscribe([this](Vec2) { OnRelease(); });
}

void BoardGame::OnPress(Vec2 position) {
    if (!gate.TakesBoardInput()) return;
    // A drag whose release never arrived ends here unjudged, before the new press can begin
    // another.
    DropDrag();
    const Ray ray = RayThrough(position);
    OnAnyPress(ray);
    if (!IsCorrectInput(ray) || TakePress(ray)) return;
    if (Letter* tile = Grid().PickPressed(ray)) drag->Press(*tile);
}

void BoardGame::OnDragMove(Vec2 position) {
    if (!gate.TakesBoardInput() || !drag->IsDragging()) return;
    const Ray ray = RayThrough(position);
    if (!IsCorrectInput(ray)) return;
    if (Letter* tile = Grid().PickDragged(ray)) drag->Drag(*tile);
}

void BoardGame::OnRelease() {
    // If the gate closed in mid-drag, the marking is taken away and not judged.
    if (!gate.TakesBoardInput()) return DropDrag();
    if (const auto selection = drag->Release()) JudgeMarking(*selection);
}

void BoardGame::DropDrag() {
    if (!drag || !drag->IsDragging()) return;
    drag->Drop();
    DropMarking();
}

void BoardGame::PlayDragSound() const {
    if (hasDragSound) KSSoundHelper::Play(Clips::kWordDrag);
}

/*
 * Draws one bar over the tiles of a word, from a pooled object. The board's size picks the sprite
 * and the width; StartMarking hangs the bar on the first tile, and DragMarking turns and stretches
 * it from there. Copy makes a second bar with the same look and letters, and AnimateScaleUpDown
 * pulses a bar together with its letters.
 */
#include "play/marking/marking_line.h"

#include "play/effects/play_effect.h"

namespace {

// Small boards have wider and longer bars.
Vec2 CorrectionFor(int boardSize) {
    switch (boardSize) {
        case 3: return {1.6f, 1.3f};
        case 4: return {1.4f, 1.2f};
        case 5: return {1.2f, 1.1f};
        default: return {1, 1};
    }
}

}  // namespace

// The size must be set before Init, which computes the image's dimensions from the correction. The
// line comes out inactive until StartMarking shows it.
MarkingLine& MarkingLine::Create(int markingSize, SceneObject* parent) {
    MarkingLine& line = TakeFromPool<MarkingLine>(parent);
    line.SetMarkingSize(markingSize);
    line.Init(false);
    return line;
}

void MarkingLine::SetMarkingSize(int markingSize) {
    size = markingSize;
    const Vec2 correction = CorrectionFor(size);
    correctionValueX = correction.x;
    correctionValueY = correction.y;
    // Pictures are limited to 3 through 14: a size of 16 uses "mark14". The correction goes by the
    // unclamped size.
    image->SetSprite("mark" + std::to_string(std::clamp(size, 3, 14)));
    // The picture's ends are squares of the rest length: they are round only when shown that wide, and the first is
    // centred on the tile.
    image->Parent()->SetLocalScale({RestLength() / (DEFAULT_WIDTH * correctionValueX), 1, 1});
    // Half the rest length up, converted by CAM_SIZE, puts the centre of the first end on the
    // pivot, so the bar turns about its first tile.
    image->SetLocalY(RestLength() / 2 / CAM_SIZE);
}

void MarkingLine::Init(bool isActive) {
    SetLocalScale(1);
    image->SetLocalScale(1);
    image->SetDimensions({DEFAULT_WIDTH * correctionValueX, RestLength()});
    image->SetActive(isActive);
    startMarkingLetter = nullptr;
    markedLetters.clear();
}

void MarkingLine::Release() {
    pulse.Renew();
    // A line waiting in the pool must not hold on to the tiles of an old board.
    markedLetters.clear();
    KSRecycler::Release();
}

void MarkingLine::StartMarking(Letter& start, Color color) {
    // Also wipes the start letter and the marked letters of the previous drag, so it has to come
    // before the new start is stored.
    Init(true);
    startMarkingLetter = start;
    image->SetColor(color);
    AttachTo(&start.Object());
    // Centres the bar on the tile it now hangs from, but keeps its own depth.
    SetLocalPosition({0, 0, LocalPosition().z});
    SetLocalRotation(0);
}

void MarkingLine::DragMarking(const Letter& end, DIRECTION direction) {
    // Without a start there is nothing to measure from. This also holds for a copy, which does not
    // take over the start letter.
    if (!startMarkingLetter) return;
    SetLocalRotation(GameUtility::ConvertDirectionToAngleValue(direction));
    // Measured on the board, not in the world: the board is still scaled to zero after a clear.
    const float distance = startMarkingLetter->Cell().DistanceTo(end.Cell()) * end.GetColliderWidth();
    // On the start tile itself the bar keeps its rest length. Three cells away with a collider 0.5
    // wide, the distance is 1.5, and the bar grows by 1.5 * CAM_SIZE - 2.
    image->SetDimensions({image->Dimensions().x, RestLength() + (distance > 0 ? distance * CAM_SIZE - 2 : 0)});
}

MarkingLine& MarkingLine::Copy() const {
    MarkingLine& copy = Create(size, Parent());
    copy.image->SetActive(image->IsActiveSelf());
    // Create gives the image its rest length, so the stretched size has to be carried over.
    copy.image->SetSize(image->Size());
    copy.image->SetColor(GetColor());
    copy.SetLocalPosition(LocalPosition());
    copy.SetLocalRotation(LocalRotation());
    copy.markedLetters = markedLetters;
    return copy;
}

Sequence MarkingLine::AnimateScaleUpDown(float delay) {
    // Two yoyo passes of 0.2 s widen the bar to double and bring it back, 0.4 s in all after the
    // delay; the letters join that movement rather than the wait.
    const Sequence sequence = Sequence(pulse).Wait(delay).Append(image->ScaleXTo(2, 0.2f).Loops(2, LoopType::Yoyo));
    for (const auto& letter : markedLetters) sequence.Join(letter->AnimateScaleUpDown());
    return sequence;
}

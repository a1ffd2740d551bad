/*
 * Gathers a block's tiles under one root and turns them together by quarter turns. Create takes an
 * area from the pool, sets its place, then adds the tiles row by row, so letters and
 * indicesAtLetterBoard match by position. Rolling reorders the letters at once and animates
 * afterwards; the board's own list changes only when the completion callback has it apply the
 * area.
 */
#include "modes/smart/rolling_area.h"

#include "play/effects/play_effect.h"

namespace SmartMode {
namespace {

constexpr float kAreaZ = -3;
// Clockwise, in step with the single turn that ReorderLetters makes; the picture and the order of
// the tiles must agree.
constexpr int kQuarterTurn = -90;
// Its corners pass the neighbouring tiles at this size.
constexpr float kTurningScale = 0.7f;
// Between the plates of two areas that touch.
constexpr float kGap = 0.06f;

}  // namespace

RollingArea& RollingArea::Create(const Block& block, const LetterGrid& board) {
    auto& area = TakeFromPool<RollingArea>(&board.Object());
    const auto cells = block.Cells();
    area.Init(block, *board.At(cells.front()), *board.At(cells.back()));
    for (const Point cell : cells) area.Add(*board.At(cell));
    return area;
}

void RollingArea::Init(const Block& newBlock, const Letter& first, const Letter& last) {
    block = newBlock;
    currentDegree = 0;
    // An area from the pool may come back turned, or shrunk from a turn that was cut short.
    rootOfLetters->SetLocalRotation(0);
    rootOfLetters->SetLocalScale(1);
    // The middle between two opposite corner tiles is the centre of the block, for odd and even
    // sides alike.
    SetLocalPosition(Vec3(Vec2(first.LocalPosition() + last.LocalPosition()) / 2.f, kAreaZ));

    const float pitch = first.GetColliderWidth();
    for (const auto& sprite : {plate, rim}) sprite->SetSize(Vec2(block.side * pitch - kGap));
    // An odd area has a tile at its centre, which the hub must leave free.
    const Vec2 offCenter(block.side % 2 * pitch / 2);
    // Side 3 shifts the hub by half a pitch on both axes, to a point where four tiles meet; side 2
    // leaves it at the centre.
    hub->SetLocalPosition(Vec3(offCenter, hub->LocalPosition().z));
    hub->SetLocalScale({pitch, pitch, 1});
}

void RollingArea::Add(Letter& tile) {
    // Measured on the board, not in the world: the board is still scaled to zero after a clear.
    tile.AttachTo(rootOfLetters.Get());
    // Needs the area's position from Init. The depth is converted too: a tile at z 0 gets 3 under
    // an area at -3, and so stays where it was.
    tile.SetLocalPosition(tile.LocalPosition() - LocalPosition());
    letters.emplace_back(tile);
    indicesAtLetterBoard.push_back(tile.Index());
}

void RollingArea::Release() {
    turn.Renew();
    isRolling = false;
    letters.clear();
    dummyList.clear();
    indicesAtLetterBoard.clear();
    KSRecycler::Release();
}

void RollingArea::Rolling(Action onComplete) {
    // A call during a turn is ignored, and its callback never runs.
    if (std::exchange(isRolling, true)) return;
    ReorderLetters();

    // Not reduced to a full circle yet: from -270 the root goes on to -360, where a target of 0
    // would spin it backwards.
    const float target = currentDegree + kQuarterTurn;
    hubArrow->SetLocalRotation(0);
    const Sequence rolling =
        Sequence(turn)
            .Append(rootOfLetters->RotateTo(target, kTurnSeconds))
            .Join(rootOfLetters->ScaleTo({kTurningScale, kTurningScale, 1}, kTurnSeconds / 2).Loops(2, LoopType::Yoyo))
            .Join(hubArrow->RotateTo(-360, kTurnSeconds));
    // The tiles turn against the root, so their letters stand upright at the end.
    for (const auto& tile : letters) rolling.Join(tile->RotateTo(-target, kTurnSeconds));
    rolling.OnComplete([this, onComplete] {
        // The turn is closed first, so the callback already finds the area at rest.
        EndTurn();
        CallIfSet(onComplete);
    });
}

void RollingArea::ReorderLetters() {
    const Block own{.side = block.side};
    dummyList.resize(letters.size());
    for (int i = 0; i < Count(); ++i) {
        // For side 2, positions 0, 1, 3 and 2 each pass their tile on to the next, and 2 passes
        // its tile to 0.
        const Point to = own.Turned({i % own.side, i / own.side}, 1);
        dummyList[to.x + to.y * own.side] = letters[i];
    }
    letters.swap(dummyList);
}

void RollingArea::EndTurn() {
    isRolling = false;
    // Brings -360 back to 0, so the angle does not grow over many turns.
    currentDegree = (currentDegree + kQuarterTurn) % 360;
    rootOfLetters->SetLocalRotation(currentDegree);
    for (const auto& tile : letters) tile->SetLocalRotation(-currentDegree);
}

Rect RollingArea::Bounds() const {
    const Vec2 half = plate->Size() / 2.f;
    // Converted from the area, not from the letters' root, so the bounds keep their full size
    // while the tiles are shrunk.
    return {Vec2(ToWorld(-half)), Vec2(ToWorld(half))};
}

}  // namespace SmartMode

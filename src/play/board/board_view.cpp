#include "play/board/board_view.h"

#include "data/visual_config.h"
#include "engine/scene/templates.h"
#include "play/board/hint_effect.h"
#include "play/board/shine_rotate.h"
#include "style/pieces.h"

namespace {

// Nearer than the marking lines, which start 2 in front of their tile and come closer with every find.
constexpr float kLetterZ = -3;

Sprite& AddShine(SceneObject& board) {
    Sprite& shine = style::AddSprite(board, "rays", {0, 0, 1}, Vec2(38));
    shine.SetOpacity(0.4f);
    shine.Object().Add<ShineRotate>().zSpeed = -9;
    return shine;
}

// A ring that stays, and a ripple that leaves it; between the marking lines and the letter.
void BuildHint(SceneObject& root) {
    const Color color = VisualConfig::Instance().hintColor;
    SceneObject& look = root.AddChild("look", {0, 0, -2.9f});
    style::AddDisc(look, {}, 0.84f, style::kCream);
    style::AddIcon(look, "hint_ring", {}, 0.9f, color);
    Sprite& ripple = style::AddIcon(look, "hint_ring", {}, 0.9f, color);

    Animator& animator = root.Add<Animator>();
    animator.Define("play", [&ripple] {
        ripple.SetLocalScale(1);
        ripple.SetAlpha(1);
        return Sequence(ripple).Append(ripple.ScaleTo(2.2f, 0.8f)).Join(ripple.FadeTo(0, 0.8f));
    });
    root.Add<HintEffect>().hintAnimation = animator;
}

}  // namespace

void RegisterBoardTemplates() {
    Templates::Register(Letter::kTemplate, [](SceneObject& root) { FurnishLetter(root.Add<Letter>()); });
    Templates::Register(HintEffect::kTemplate, BuildHint);
}

void FurnishLetter(Letter& letter) {
    TextStyle type = style::Body();
    type.isRich = false;
    letter.label = style::AddLabel(letter.Object(), "", {0, 0, kLetterZ}, type);
    letter.collider = letter.Object().Add<BoxCollider>();
}

SceneObject& AddBoardObject(SceneObject& screen, const PlayLayout& layout) {
    // The board hangs off its parent's centre by as much as makes the shrinking carry it to its place after the clear.
    const float rise = PlayLayout::kClearedBoardY - layout.boardY - (layout.clearLift - layout.playLift);
    const float hang = rise / (1 - SquareBoard::kClearedScale);
    return screen.AddChild("boardPlace", {0, layout.boardY - layout.playLift + hang})
        .AddChild("boardRoot", {0, layout.playLift})
        .AddChild("letterBoard", {0, -hang});
}

void FurnishBoard(SquareBoard& board) {
    SceneObject& root = board.Object();
    const Vec2 size(PlayLayout::kBoardSide);
    board.shine = AddShine(root);
    style::Card& card = style::AddCard(root, {}, size);
    board.shineBoard = style::AddSprite(card.Object(), "board_glow", {}, size + 1.75f);
    board.shineBoard->Object().SetSiblingIndex(card.sheet->Object().SiblingIndex());
    board.rewardPinwheel = style::AddIcon(root, "pinwheel_large", {0, 0, -6}, 6.5f);
    for (const auto& sprite : {board.shine, board.shineBoard, board.rewardPinwheel}) sprite->SetActive(false);
}

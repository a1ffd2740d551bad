#pragma once

#include "engine/draw/label.h"
#include "engine/scene/collider.h"
#include "modules/pool/recycler.h"
#include "play/board/grid_rules.h"

class HintEffect;

// One tile of a board: a character, its place in the grid, and the box that a drag can hit. Its size animations scale
// the label alone, so that marking lines, which hang under tiles, stay as they are.
class Letter : public KSRecycler {
public:
    static constexpr char kTemplate[] = "Letter";

    static Letter& Create(char c, int idx, int boardSize, SceneObject& parent);
    void Init(char c, int idx, int boardSize);
    void SetIndex(int idx, int boardSize);
    void Release() override;

    static DIRECTION Direction(const Letter& start, const Letter& end) { return DirectionOf(start.cell, end.cell); }

    const std::string& Text() const { return label->Text(); }
    float FontSize() const { return label->FontSize(); }
    int Index() const { return index; }
    Point Cell() const { return cell; }
    int X() const { return cell.x; }
    int Y() const { return cell.y; }
    bool IsThrew() const { return isThrew; }
    bool IsAnimateHint() const { return isAnimateHint; }

    void SetFont(const Font& font) { label->SetFont(font); }
    void SetFontSize(float fontSize) { label->SetFontSize(fontSize); }
    virtual void SetColliderSize(float pitch);
    float GetColliderWidth() const { return size; }

    // Every hint on the tile takes one unforced stop to end.
    void AnimateHint();
    void StopHintAnimation(bool isForceStop);

    Sequence AnimateScaleUpDown();
    void ToScale(float to, float duration);
    void ToScaleImmediately(float to);
    void ToScaleLoop(float to, float duration);
    void StopScaleLoop();

    // The tile spins off the board; its cell stays, and no selection crosses it.
    void AnimateThrow();
    // Pays at once, and a coin flies from the tile.
    void GetCoin(int amount, Vec3 toPos, Action onComplete);

    Handle<Label> label;
    Handle<BoxCollider> collider;
    // From this tile's centre to the next.
    float size = 0;

private:
    Routine CoThrow();

    int index = 0;
    Point cell;
    bool isThrew = false;
    bool isAnimateHint = false;
    int animateHintCount = 0;
    Vec3 velocity{};
    Handle<HintEffect> hintEffect;
};

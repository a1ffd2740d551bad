#pragma once

#include "play/tutorial/tutorial_runner.h"

// What a tutorial's phase is written with. First it points at things, then it tells: the page and the button keep
// clear of all that has been pointed at.
class TutorialStage {
public:
    // A rectangle in the space of a pivot that stands in the world and may be turned.
    struct Box {
        Box Widened(float margin) const { return Widened({margin, margin}); }
        Box Widened(Vec2 margin) const;
        Box Narrowed(float margin) const { return Widened(-margin); }
        // The upright rectangle around it, in the world.
        Rect Enclosing() const;

        Rect bound;
        Vec2 position{};
        float degreeZ = 0;
    };

    struct Button {
        const char* text;
        Vec2 at;
    };

    enum class Curtain { AtOnce, FadingIn };

    TutorialStage(TutorialRunner& runner, Action complete) : runner(runner), complete(std::move(complete)) {}
    // One whose verbs only move the widgets that a phase has shown before, and leave their animations running.
    static TutorialStage Rearranging(TutorialRunner& runner);

    const LevelRef& Level() const { return runner.Level(); }
    const TutorialTargets& Targets() const { return runner.Targets(); }

    // The word's entry in the list, and its letters on the board. Words and cells are those that the script names.
    Box Entry(std::string_view word) const;
    Box Run(std::string_view word) const;
    Box Cells(Point leftTop, Point rightBottom) const;
    Box Control(TutorialControl control) const { return {Targets().controlBox(control)}; }
    Box KeywordCard() const { return {Targets().keywordBoardBox()}; }
    // The control with a share of the height of the band that it stands in.
    Box Band(TutorialControl control, float share, float unmeasuredHalfHeight) const;

    void HoleOver(const Box& box);
    // The green frame takes input on the board; the white one only draws the eye.
    void GreenFrameOver(const Box& box);
    void WhiteFrameOver(const Box& box);
    void ShowDrag(std::string_view word);

    // The page under the curtain, and after a second the button, if there is one.
    void Tell(int page, Curtain curtain, std::optional<Button> button = {});
    // A last page that goes by itself and completes the tutorial.
    void Farewell(int page, float seconds);
    void Complete() const { complete(); }

    // The animation of what was told.
    Sequence Telling() const { return telling; }

private:
    TutorialTargets::Entry Find(std::string_view word) const { return Targets().findEntry(word).value(); }
    const Letter& Tile(Point cell) const;
    // The local y for something that high: between the top bar and the banner, and clear of all pointed at.
    float FreeY(float height, float wishedY) const;
    float HeightOf(int page) const;
    void MovePage(int page, float localY);
    void FrameOver(const Box& box, bool isGreen);
    Sequence ShowPage(int page);

    TutorialRunner& runner;
    Action complete;
    bool isRearranging = false;
    std::vector<Rect> keepClear;
    Sequence telling;
};

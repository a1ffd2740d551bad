/*
 * Turns what a phase asks for into widget placement. The box queries find rectangles on the play
 * screen; the hole, frame and drag calls pass them to the runner's widgets and also note upright
 * world rectangles in keepClear. Tell then seeks a height for the page with those rectangles in
 * hand, so a phase has to point before it tells. When a phase is run on a stage from Rearranging,
 * the same calls move widgets but start no page, curtain or button animation.
 */
#include "play/tutorial/tutorial_stage.h"

#include "data/game_utility.h"
#include "engine/base/console.h"
#include "play/board/letter.h"
#include "play/tutorial/page_placement.h"
#include "style/frames.h"

namespace {

constexpr float kTouchTime = 0.5f, kDragTime = 1, kButtonDelay = 1;
constexpr float kButtonGap = 0.25f;
// How far the hand reaches below its fingertip.
constexpr float kHandLength = 1.8f;
// Around a control, so that its hole never cuts it.
constexpr float kControlMargin = 0.25f;

}  // namespace

// The margin is measured in the pivot's space, so it turns with the box. A negative one narrows,
// and has to stay below half of each side or min would pass max.
TutorialStage::Box TutorialStage::Box::Widened(Vec2 margin) const {
    return {{bound.min - margin, bound.max + margin}, position, degreeZ};
}

// Both diagonals are turned, and the larger reach on each axis is the size. A 4 by 2 box at 45
// degrees gives (1.41, 4.24) and (4.24, 1.41), hence 4.24 by 4.24; one diagonal alone would come
// out too small.
Rect TutorialStage::Box::Enclosing() const {
    const Vec2 one = glm::abs(Rotated(bound.Size(), degreeZ));
    const Vec2 other = glm::abs(Rotated({bound.Width(), -bound.Height()}, degreeZ));
    return Rect::Around(position + Rotated(bound.Center(), degreeZ), glm::max(one, other));
}

TutorialStage TutorialStage::Rearranging(TutorialRunner& runner) {
    // The empty callback keeps a repeated phase from completing the tutorial again.
    TutorialStage stage(runner, [] {});
    stage.isRearranging = true;
    runner.curtain->ReuseMasks();
    return stage;
}

const Letter& TutorialStage::Tile(Point cell) const { return *Handle(Targets().letterBoard->At(cell)); }

// The box is already in the world, so its pivot stays at the origin, unturned.
TutorialStage::Box TutorialStage::Entry(std::string_view word) const { return {Find(word).box}; }

TutorialStage::Box TutorialStage::Run(std::string_view word) const {
    const Data::Keyword placed = Find(word).word;
    const Letter& first = Tile(placed.location.Start());
    const Point step = GameUtility::ConvertDirectionToIndexVector(placed.location.direction);
    const int length = static_cast<int>(placed.Letters().size());
    // The pivot is the first letter's tile, turned to the word's direction. A step on both axes
    // means a diagonal word.
    return {GameUtility::GetRenderBound(first, length, step.x != 0 && step.y != 0), Vec2(first.Position()),
            GameUtility::ConvertDirectionToAngleValue(placed.location.direction)};
}

TutorialStage::Box TutorialStage::Cells(Point leftTop, Point rightBottom) const {
    return {GameUtility::GetRenderBound(Tile(leftTop), Tile(rightBottom)), Vec2(Tile(leftTop).Position())};
}

TutorialStage::Box TutorialStage::Band(TutorialControl control, float share, float unmeasuredHalfHeight) const {
    float height = Targets().upperSpaceHeight() * share;
    if (height < 0) {
        Console::Info("---- height is neg");
        height = 2 * unmeasuredHalfHeight;
    }
    // The upper limit is never below the lower one, as std::clamp requires. With a least height of
    // 1.5 and a half height of 1, a measured 5 becomes 2; with a half height of 0.5 it becomes
    // 1.5.
    const Rect least = Targets().controlBox(control).Grown(kControlMargin);
    // In a tall window the band is far higher than what stands in it.
    height = std::clamp(height, least.Height(), std::max(least.Height(), 2 * unmeasuredHalfHeight));
    return {Rect::Around(least.Center(), {least.Width(), height})};
}

void TutorialStage::HoleOver(const Box& box) {
    runner.curtain->AddMask(box.bound, box.position, box.degreeZ);
    keepClear.push_back(box.Enclosing());
}

void TutorialStage::GreenFrameOver(const Box& box) { FrameOver(box, true); }
void TutorialStage::WhiteFrameOver(const Box& box) { FrameOver(box, false); }

void TutorialStage::FrameOver(const Box& box, bool isGreen) {
    if (isRearranging)
        runner.PlaceDashBound(box.bound, box.position, box.degreeZ);
    else if (isGreen)
        runner.ShowDashBoundGreen(box.bound, box.position, box.degreeZ);
    else
        runner.ShowDashBoundWhite(box.bound, box.position, box.degreeZ);
    keepClear.push_back(box.Enclosing());
}

void TutorialStage::ShowDrag(std::string_view word) {
    const Data::Keyword placed = Find(word).word;
    const Vec2 from(Tile(placed.Cells().front()).Position()), to(Tile(placed.Cells().back()).Position());
    // A hand that is no longer demonstrating must not come back because the window changed.
    if (!isRearranging || runner.pointer->IsDemonstrating())
        runner.pointer->ShowDrag(from, to, kTouchTime, kDragTime, placed.location.direction);
    keepClear.push_back({glm::min(from, to) - Vec2(0, kHandLength), glm::max(from, to)});
}

void TutorialStage::Tell(int page, Curtain curtain, std::optional<Button> button) {
    // The page stands on its button, or else by the last thing pointed at.
    const float pageHeight = HeightOf(page);
    if (button) {
        const float buttonHeight = runner.button->size.y;
        // Page and button are placed as one block. With heights 2.6 and 1.4 the block is 4.25
        // high, so the button's centre lies 1.425 below the middle and the page's 0.825 above it.
        const float height = pageHeight + kButtonGap + buttonHeight;
        const float middle = FreeY(height, runner.ToWorld(button->at).y + (height - buttonHeight) / 2);
        button->at.y = middle - (height - buttonHeight) / 2;
        runner.button->SetLocalY(button->at.y);
        MovePage(page, middle + (height - pageHeight) / 2);
    } else {
        MovePage(page, FreeY(pageHeight, keepClear.empty() ? 0 : keepClear.back().Center().y));
    }
    if (isRearranging) return;

    telling = ShowPage(page);
    if (curtain == Curtain::AtOnce)
        runner.curtain->ShowImmediately();
    else
        telling.Join(runner.curtain->Show());
    if (button) telling.Wait(kButtonDelay).Append(runner.button->Show(button->text, button->at));
}

void TutorialStage::Farewell(int page, float seconds) {
    // Repeating this would start a second wait, and with it a second completion.
    if (isRearranging) return;
    MovePage(page, 0);
    telling = ShowPage(page);
    // The page's way out is laid when its time has come: laid now, it would cut its way in short.
    telling.Wait(seconds).Call(
        [descriptor = runner.descriptor, complete = complete] { descriptor->Hide().Call(complete); });
}

// Takes a wished height in the world and returns a local one, as the widgets are moved by local y.
float TutorialStage::FreeY(float height, float wishedY) const {
    const Camera* camera = Camera::Of(runner);
    Rect room = camera ? camera->Frame() : Rect::Around({0, 0}, Camera::kDesignSize);
    room.min.y += style::kBannerHeight;
    room.max.y -= style::kTopBarHeight;
    return runner.ToLocal({0, PlacePage(height, wishedY, keepClear, room)}).y;
}

// A page that does not exist counts as having no height, and MovePage passes over it.
float TutorialStage::HeightOf(int page) const {
    const TutorialDescription* description = runner.descriptor->Page(page);
    return description ? description->height : 0;
}

void TutorialStage::MovePage(int page, float localY) {
    if (TutorialDescription* description = runner.descriptor->Page(page)) description->SetLocalY(localY);
}

Sequence TutorialStage::ShowPage(int page) { return Sequence(runner).Append(runner.descriptor->Show(page)); }

/*
 * Coordinates the pieces around the board: it resets them for a level, fits them into the space
 * above the board, slides them in and out together, and passes the outcome of a drag to the
 * marking display or the book. Outcomes also feed the proposer's count of misses in a row, which a
 * find or a collected word sets back to zero. The side groups hang on slides of their own, and
 * item buttons have a second slide below itemRoot, so positions at rest must allow for both.
 */
#include "play/hud/play_hud.h"

#include "play/effects/play_effect.h"

using GameUtility::MODE;

namespace {

// The side buttons take this share of the space above the board, up to a limit.
constexpr float kButtonShare = 0.7f;
constexpr float kLargestButtonScale = 1.1f;
constexpr float kClearDimAlpha = 0.62f;

Rect Shifted(const Rect& area, Vec2 by) { return {area.min + by, area.max + by}; }

// Leaves x alone, because that is the coordinate a sideways slide moves.
void SetWorldY(Placed& thing, float y) {
    const Vec3 position = thing.Position();
    thing.SetPosition({position.x, y, position.z});
}

}  // namespace

// Resets the pieces but does not place itemRoot or bookAndJarRoot; that is left to SetButtonIn,
// SetButtonOut or the sliding sequences. Each button's own slide does go back in, which undoes an
// earlier AnimateDisable.
void PlayHud::Init(int boardSize, MODE mode) {
    SetHiddenWordBookOrCoinJar(mode);
    SetInGameUiBg(mode);
    clearDim->SetAlpha(0);
    proposer = {};
    for (ItemButton* button : ItemButtons()) button->Init();
    topBar->Init();
    book->Init();
    warningDuplicateExWord->Init();
    marking->Init(boardSize);
    OptimizeButtonSize();
}

void PlayHud::EndGame() {
    PlayEffect::CallOffAll();
    book->Init();
    // Only CallOff, not Init: a button that has slid away stays away until the next level's Init.
    for (ItemButton* button : ItemButtons()) button->CallOff();
    marking->lines->RemoveAllMarkedLine();
}

void PlayHud::SetLevelInfoLabel(const LevelRef& level) {
    if (const Data::Level* data = level.FindLevel()) SetLevelInfoLabel(level.Title(), *data, level.mode);
}

void PlayHud::SetLevelInfoLabel(std::string title, const Data::Level& level, MODE mode) {
    topBar->levelInfoLabel->SetText(std::move(title));
    ShowTopic(level, mode);
}

void PlayHud::SetHiddenWordBookOrCoinJar(MODE mode) {
    // Any mode other than these three gets the jar.
    const bool hasBook = mode == MODE::DEFAULT || mode == MODE::HARD_MODE || mode == MODE::PRO_MODE;
    book->SetActive(hasBook);
    coinJarRoot->SetActive(!hasBook);
}

void PlayHud::SetInGameUiBg(MODE mode) {
    const bool isHard = mode == MODE::HARD_MODE;
    scenery->SetBackdrop(isHard ? style::Backdrop::Dusk : style::Backdrop::Themed);
    topBar->SetSkin(isHard);
    if (category) category->SetSkin(isHard);
}

// Must run again whenever the board's top or the keyword card's lower edge moves. With the card's
// edge at 8 and the board's top at 5, the space is 3 and its middle 6.5. A book 2 high then gets
// the scale 3 * 0.7 / 2 = 1.05; a space of 4 would give 1.4 and is held at 1.1.
void PlayHud::OptimizeButtonSize() {
    const float boardTop = boardTopTr->Position().y;
    upperSpaceHeight = upperUiBottomTr->Position().y - boardTop;
    const float middle = boardTop + upperSpaceHeight / 2;
    const float scale =
        std::min(upperSpaceHeight * kButtonShare / book->extraWordBookClosed->Size().y, kLargestButtonScale);

    SetWorldY(*marking->wordRoot, middle);
    // What comes in from the sides lies in that space.
    for (const auto& side : {bookAndJarRoot, itemRoot}) {
        // A group that leaves vertically lies elsewhere and keeps its own scale and height;
        // setting its y here would also fight its slide.
        if (side->axis != Slide::Axis::X) continue;
        side->SetLocalScale({scale, scale, 1});
        SetWorldY(*side, middle);
    }
}

void PlayHud::SetButtonOut() {
    itemRoot->SetOut();
    bookAndJarRoot->SetOut();
}

void PlayHud::SetButtonIn() {
    itemRoot->SetIn();
    bookAndJarRoot->SetIn();
}

Sequence PlayHud::SlidingInButtons() {
    return Sequence(*this).Append(itemRoot->SlideIn()).Join(bookAndJarRoot->SlideIn());
}

Sequence PlayHud::PlayStartAnimation() {
    return category ? category->PlayStartAnimation() : marking->PopDescriptionIn();
}

Sequence PlayHud::SlidingOut() {
    marking->markingWordIndicator->Hide();
    const Sequence sequence =
        Sequence(*this).Append(itemRoot->SlideOut()).Join(bookAndJarRoot->SlideOut()).Join(topBar->SlidingOutUpperUi());
    // Takes as long as the slides, so the dimming and the departure end together.
    sequence.Join(clearDim->FadeTo(kClearDimAlpha, Slide::kDuration));
    return category ? sequence.Join(category->SlidingOut()) : sequence;
}

// Does not bring the category plate back, although SlidingOut sends it away; the plate's entrance
// is played by PlayStartAnimation.
Sequence PlayHud::SlidingIn() {
    return SlidingInButtons().Join(topBar->SlidingInUpperUi()).Join(clearDim->FadeTo(0, Slide::kDuration));
}

void PlayHud::ProcessMarkingSuccess(const Tiles& letters, bool isShowPraise, bool isReverse) {
    proposer.continuousFailCount = 0;
    marking->ProcessMarkingSuccess(letters, isShowPraise, isReverse);
}

void PlayHud::ProcessMarkingFail() {
    ++proposer.continuousFailCount;
    marking->ProcessMarkingFail();
}

void PlayHud::ProcessCollectHiddenWord(float delay, const Tiles& letters, bool isReverse, Action onComplete) {
    // An extra word also breaks a run of misses, just as a find does.
    proposer.continuousFailCount = 0;
    book->Collect(letters, {.delay = delay, .isReverse = isReverse, .onComplete = std::move(onComplete)});
}

void PlayHud::ProcessMarkingExtraWord(const Tiles& letters, bool isReverse) {
    ProcessCollectHiddenWord(0, letters, isReverse, {});
}

void PlayHud::UpdateHintIcon() {
    for (ItemButton* button : ItemButtons()) button->Refresh();
}

void PlayHud::ProposeUseHint() {
    // Clears the whole state at once, so the same run of misses does not lead to a second
    // proposal. The timer is set to zero again when the animation ends, which drops whatever it
    // has reached by then.
    proposer = {};
    hint->Propose([this] { proposer.InputTermTimer = 0; });
}

// Adds the ways home of both nested slides. If the group is 4 units from its place and the button
// another 3 along the same axis, the bounds shift by 7. Once both are in, the shift is zero.
Rect PlayHud::RestingBounds(const ItemButton& button) const {
    return Shifted(button.Bounds(), itemRoot->WayIn() + button.slide->WayIn());
}

Rect PlayHud::HiddenWordBookBound() const { return Shifted(book->HiddenWordBookBound(), bookAndJarRoot->WayIn()); }

// Searching below itemRoot means that a button added there takes part in Init, EndGame and
// UpdateHintIcon without being listed anywhere.
std::vector<ItemButton*> PlayHud::ItemButtons() const {
    return itemRoot->Object().GetAllInChildren<ItemButton>(Search::All);
}

/*
 * Runs the extras of a letter grid: throwing spare tiles, pulsing hinted ones and animating the
 * board in and out. Load prepares the grid and the shine sprites, and CheckAndSavePureLetter then
 * works out from the filled grid which tiles the pinwheel may throw. The pinwheel uses up that
 * list, while the scale hint keeps its own list of pulsing tiles. ResetBoard empties both.
 */
#include "play/board/square_board.h"

#include "engine/base/random.h"
#include "modules/sound/ks_sound_helper.h"

namespace {

// Of a tile's swelling or shrinking in the scale hint.
constexpr float kBreathSeconds = 0.7f;

}  // namespace

void SquareBoard::Load(const Data::Level& level) {
    for (const auto& light : {shine, shineBoard}) {
        light->SetActive(false);
        light->SetAlpha(0);
    }
    // PlayLeaveClearAnimation shrinks the shine to nothing, so its scale has to be restored for
    // the next clear.
    shine->SetLocalScale(1);
    Fill(level.board, level.size, Object());
}

void SquareBoard::ResetBoard() {
    // Ends a running ceremony without its callbacks, which is why the sprite is hidden by hand on
    // the next line.
    pinwheelCeremony.Renew();
    rewardPinwheel->SetActive(false);
    pureLetters.clear();
    scaleHintLetters.clear();
    LetterGrid::ResetBoard();
}

// Starts from every tile and strikes out those on a word's path. The grid must be filled first.
void SquareBoard::CheckAndSavePureLetter(const std::vector<Data::Keyword>& words) {
    pureLetters = letters;
    for (const Data::Keyword& word : words)
        for (const auto& tile : GetMarkingLetters(word)) std::erase(pureLetters, tile);
}

void SquareBoard::UsePinwheel() {
    Random::Source().Shuffle(pureLetters);
    // Throws fewer when the list runs short: with six per use and four left, four go. A thrown
    // tile leaves the list, so it can't be picked twice.
    for (int left = TilesPerPinwheel(); left > 0 && IsRemainPureLetter(); --left) {
        pureLetters.back()->AnimateThrow();
        pureLetters.pop_back();
    }
}

void SquareBoard::UseRewardPinwheel(Action callback) {
    KSSoundHelper::Play(Clips::kRewardPinwheel);
    rewardPinwheel->SetActive(true);
    rewardPinwheel->SetAlpha(0);
    rewardPinwheel->SetLocalRotation(0);
    // The wheel makes 20 turns in 1.2 seconds. The tiles fly at 1 second, halfway through its
    // fade-out, and the callback runs once it is gone.
    Sequence(pinwheelCeremony)
        .Insert(0, rewardPinwheel->FadeTo(1, 0.2f))
        .Insert(0, rewardPinwheel->RotateTo(-7200, 1.2f).SetEase(Ease::InOutCubic))
        .Insert(0.8f, rewardPinwheel->FadeTo(0, 0.4f))
        .CallAt(1, [this] { UsePinwheel(); })
        .OnComplete([this, callback] {
            rewardPinwheel->SetActive(false);
            if (callback) callback();
        });
}

void SquareBoard::PlaySelectScaleHint() {
    for (const auto& tile : letters) tile->ToScaleLoop(0.7f, kBreathSeconds);
}

void SquareBoard::StopSelectScaleHint() {
    for (const auto& tile : letters) tile->StopScaleLoop();
}

void SquareBoard::PlayScaleHint(std::string_view letter, float to) {
    // Only one letter is hinted at a time, so the earlier tiles settle first.
    StopScaleHint();
    for (const auto& tile : letters) {
        if (tile->Text() != letter) continue;
        tile->AnimateHint();
        tile->ToScaleLoop(to, kBreathSeconds);
        scaleHintLetters.push_back(tile);
    }
}

void SquareBoard::StopScaleHint() {
    // The exchange empties the list before the tiles are stopped.
    for (const auto& tile : std::exchange(scaleHintLetters, {})) {
        tile->StopHintAnimation(true);
        tile->StopScaleLoop();
    }
}

void SquareBoard::CheckAndStopScaleHint(std::string_view foundWord) {
    // The hinted tiles all show the same text, so the first stands for them. A hint on C ends with
    // CAT but not with ACE.
    if (!scaleHintLetters.empty() && foundWord.starts_with(scaleHintLetters.front()->Text())) StopScaleHint();
}

Sequence SquareBoard::PlayStartAnimation() {
    // Takes effect at the call, so the board doesn't show at full size before the timeline starts.
    Parent()->SetLocalScale(0);
    return Sequence(*this).Append(Parent()->ScaleTo(1, 0.5f));
}

Sequence SquareBoard::PlayClearAnimation() {
    shine->SetActive(true);
    shineBoard->SetActive(true);
    return Sequence(*this)
        .Append(Parent()->ScaleTo(kClearedScale, 0.2f))
        .Join(shine->FadeTo(1, 0.2f))
        .Append(shineBoard->FadeTo(1, 0.2f));
}

Sequence SquareBoard::PlayLeaveClearAnimation() {
    return Sequence(*this)
        .Append(shineBoard->FadeTo(0, 0.05f))
        .Join(Parent()->ScaleTo(0, 0.2f))
        .Join(shine->ScaleTo(0, 0.2f))
        .Join(shine->FadeTo(0, 0.2f));
}

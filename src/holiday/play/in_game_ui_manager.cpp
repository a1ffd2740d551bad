/*
 * Sets up and animates what surrounds the boards, at the game's request. Init prepares a round,
 * each successful marking adds a line and a step on the bar, and the closing animations move the
 * bar to its place in the result. PlayStartAnimation puts it back.
 */
#include "holiday/play/in_game_ui_manager.h"

#include "play/effects/feedback_effects.h"

namespace HolidayMode {

void InGameUiManager::Init(const Data::Level& levelData, bool isContinue) {
    topBar->Init();
    giftBox->InitGiftBox();
    countAndStart->Init();
    clearDim->SetAlpha(0);
    if (!isContinue) {
        lines->RemoveAllMarkedLine();
        progressBar->SetMaxValue(std::ssize(levelData.keywords));
        progressBar->SetValue(0);
        SetLevelInfoLabel(levelData);
    }
    // Also runs for a continued game, whose marked lines were not removed above.
    lines->Init(levelData.size);
}

void InGameUiManager::SetLevelInfoLabel(const Data::Level& levelData) {
    const GameUtility::CATEGORY kind{levelData.category};
    category->ShowCategory(kind);
    topBar->levelInfoLabel->SetText(CategoryPlate::DisplayName(kind));
}

void InGameUiManager::SetActiveGiftBox(bool isActive) {
    giftBox->SetActive(isActive);
    // The count-in sits lower while the gift box is shown.
    countLabelTr->SetLocalPosition({0, isActive ? -0.6f : 0.05f, -0.3f});
}

void InGameUiManager::ProcessMarkingSuccess(const Selection& selection, bool isReverse) {
    // Read while the line is still the current one, before it is put with the kept lines.
    const Color color = lines->CurrentColor();
    lines->BackupCurrentMarkedLine(selection.tiles, isReverse);
    MarkingSuccessFeedbackEffect::Create(selection.text, color, Object()).Play();
    progressBar->To(progressBar->Value() + 1);
}

Sequence InGameUiManager::PlayStartAnimation() {
    // Undoes the move, the shrinking and the fading of the last result, which a continued game
    // would otherwise start with.
    progressBar->SetOpacity(1);
    progressBar->SetLocalScale(1);
    progressBar->SetLocalY(kProgressPlayY);
    return category->PlayStartAnimation();
}

Sequence InGameUiManager::SlidingOut() {
    return Sequence(*this).Append(topBar->SlidingOutUpperUi()).Join(category->SlidingOut());
}

Sequence InGameUiManager::PlayClearAnimation() {
    return Sequence(*this)
        .Append(progressBar->LocalMoveYTo(kProgressResultY, 0.5f))
        .Join(progressBar->ScaleTo({kProgressResultScale, kProgressResultScale, 1}, 0.5f).SetEase(Ease::OutBack))
        .Join(clearDim->FadeTo(style::kDim.a, 0.5f));
}

Sequence InGameUiManager::PlayFadeOutProgressBar() {
    return Sequence(*this).Append(progressBar->OpacityTo(0, 0.5f).SetEase(Ease::OutQuad));
}

}  // namespace HolidayMode

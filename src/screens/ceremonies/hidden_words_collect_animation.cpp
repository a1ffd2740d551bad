/*
 * Shows the full book, waits for the claim and pays coins and hints. The claim starts the coin
 * flight, whose end calls Close; its fade leads to Finish, which hides the layer and reports back.
 * isProcessClaim is set from the click until Finish, and tells Settle whether there is a claim to
 * bring to its end when the layer is hidden or the game is paused.
 */
#include "screens/ceremonies/hidden_words_collect_animation.h"

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "data/wallet/wallet.h"
#include "engine/io/prefs.h"

namespace {

constexpr int kCoinUnit = 10;
constexpr float kFade = 0.5f;

// A book that is full may have opened the next one already.
int CompletedBookIndex() {
    Data::SaveData& save = GetSaveData();
    const bool isCurrentFull = std::ssize(save.CurrentHiddenWordsBook()) >= SystemConfig::MaxHiddenWordCount;
    // With book 3 just opened and not full, the completed one is 2. The max keeps the index from
    // falling below 0.
    return isCurrentFull ? save.CurrentBookIndex() : std::max(save.CurrentBookIndex() - 1, 0);
}

}  // namespace

void HiddenWordsCollectAnimation::Init() {
    SetActive(false);
    isProcessClaim = false;
}

void HiddenWordsCollectAnimation::Play(Action onClaimed, Action onCloseCallback) {
    OnClaimed = std::move(onClaimed);
    OnClose = std::move(onCloseCallback);
    // Switched off until the fade and the wait are over, 2 seconds in, so that an early tap claims
    // nothing.
    claimButton->SetActive(false);
    claimButton->SetLocalScale({0, 0, 1});
    claimButton->SetOpacity(0);
    content->SetOpacity(0);
    curtain->SetAlpha(0);
    // OnDeactivated puts it back to 0.
    coinCounter->SetLocalZ(-30);
    SetActive(true);

    animation->Play("appear");
    fading = Sequence(*this)
                 .Append(content->OpacityTo(1, kFade))
                 .Join(curtain->FadeTo(0.7058f, kFade))
                 .Wait(1.5f)
                 .Call([this] { claimButton->SetActive(true); })
                 .Append(claimButton->OpacityTo(1, 1).SetEase(Ease::OutBack))
                 .Join(claimButton->ScaleTo(1, 1).SetEase(Ease::OutBack));
}

void HiddenWordsCollectAnimation::OnClickClaimButton() {
    // Further taps end here until Finish clears the flag.
    if (std::exchange(isProcessClaim, true)) return;
    const std::string where = fmt::format("HW_100_COIN_{}", CompletedBookIndex());
    // The mark, the hints and the coins reach the store in one save.
    const Prefs::Batch oneSave;
    // Emptied as it is called, so one showing marks the book once.
    CallIfSet(std::exchange(OnClaimed, {}));
    coinFlight = coinCounter->GainWithAnimation(dummyCoinTr->Position(), SystemConfig::HiddenWordsCollectCompleteReward,
                                                kCoinUnit, where, WhileAlive(*this, [this] { Close(); }));
    GainHints();
}

void HiddenWordsCollectAnimation::GainHints() {
    Wallet::Gain(ItemId::kHint, kHintReward, "clear");
    Wallet::Save();
    EconomyLog::SendEconomyLog(LOG_FROM::CLEAR, LOG_TYPE::SUPPLY, ItemId::kHint, kHintReward);
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "clear", ItemId::kHint, kHintReward);
}

void HiddenWordsCollectAnimation::Close() {
    fading.Kill();
    fading = Sequence(*this).Append(content->OpacityTo(0, kFade)).Join(curtain->FadeTo(0, kFade)).OnComplete([this] {
        Finish();
    });
}

void HiddenWordsCollectAnimation::Finish() {
    // Must come before SetActive(false), which leads through OnDeactivated to Settle: with the
    // flag still set, that would complete the very fade that is finishing.
    isProcessClaim = false;
    SetActive(false);
    CallIfSet(std::exchange(OnClose, {}));
}

void HiddenWordsCollectAnimation::Settle() {
    if (!isProcessClaim) return;
    // The order matters: completing the flight calls Close, which starts the closing fade, and
    // completing that fade calls Finish.
    coinFlight.Complete();
    fading.Complete();
}

void HiddenWordsCollectAnimation::OnDeactivated() {
    Settle();
    // Without a claim Settle leaves the opening fade running, so it is stopped here.
    fading.Kill();
    if (coinCounter) coinCounter->SetLocalZ(0);
}

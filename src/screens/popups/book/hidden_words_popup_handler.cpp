/*
 * Turns found hidden words into coins through a gauge and through the milestones of a book.
 * Opening sets the gauge from the saved count and fills the tabs and cells; arriving at the book
 * page then starts its animation after a short wait. For both rewards the new count or mark is
 * stored before the animation plays. The gauge's animation lives in `claim` and the book's in
 * `bookAnimation`, and leaving kills both. MAX_GAUGE is shared state, which a claim sets to the
 * usual size.
 */
#include "screens/popups/book/hidden_words_popup_handler.h"

#include <fmt/format.h>

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "data/wallet/items.h"
#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "modules/sound/clips.h"
#include "modules/sound/ks_sound_helper.h"
#include "play/session/popup_params.h"
#include "ui/coins/coin_reward.h"

using BookRules::Milestone;
using HiddenWordGauge::MAX_GAUGE;
using SystemConfig::MaxHiddenWordCount;

namespace {

constexpr int kGaugeCoin = 10;
constexpr int kMilestoneCoin = 5;
constexpr float kSecondsPerAngle = 0.012f;
constexpr Color kIdleArrow{0.596f, 0.596f, 0.596f, 1};

void LogGaugeCoin() {
    EconomyLog::SendEconomyLog(LOG_FROM::HIDDEN_WORD_REWARD, LOG_TYPE::SUPPLY, ItemId::kCoin, kGaugeCoin);
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "clear", ItemId::kCoin, kGaugeCoin);
}

void SetArrow(Sprite& button, Sprite& icon, bool leadsOn) {
    button.SetSprite(leadsOn ? "btn_swipe_on" : "btn_swipe_off");
    icon.SetColor(leadsOn ? Color::White() : kIdleArrow);
}

}  // namespace

void HiddenWordsPopupHandler::OnEnterPopup(const Param& param) {
    coinCounter->Init();
    ResetGauge();

    // ShowTabs fills the tab list and CreateCells the cells. SetWordListPage reads both, so it
    // comes last. It opens the last tab, the current book, and relies on TabbedBooks returning at
    // least one.
    ShowTabs();
    isShowHiddenBonus = false;
    scrollAreaValue = {};
    progressBar->SetMaxValue(MaxHiddenWordCount);
    progressBar->SetValue(0);
    CreateCells(HiddenWordsListCell::kTemplate, MaxHiddenWordCount);
    SetWordListPage(std::ssize(tabbedBooks) - 1);

    scrollPage->ChangePage(param.As<int>() ? *param.As<int>() : BookPage::kGauge, false);
    // The pager says nothing when it was left on that page.
    ArriveAtPage(scrollPage->PageIndex());
}

void HiddenWordsPopupHandler::OnLeavePopup() {
    // Coins that are still flying land at once.
    claim.Kill();
    bookAnimation.Kill();
    WordListPopup::OnLeavePopup();
}

void HiddenWordsPopupHandler::OnClickClose() {
    PlayTap();
    const auto close = [this] { Close(PopupOutcome::kClose); };
    // A tutorial does not let the player leave without their first reward.
    if (MAX_GAUGE == HiddenWordGauge::kTutorialSize && IsGaugeFull()) return OnClickClaimInternal(close);
    close();
}

// Pages

void HiddenWordsPopupHandler::OnClickNextPage() {
    PlayTap();
    scrollPage->GoToNextPage();
}

void HiddenWordsPopupHandler::OnClickPrevPage() {
    PlayTap();
    scrollPage->GoToPrevPage();
}

// The pager and OnEnterPopup both call this, so a waiting start is stopped before another is made.
// Leaving the book page within the 0.7 seconds cancels the start, and the next visit tries again,
// because the flag is set only when the animation begins.
void HiddenWordsPopupHandler::ArriveAtPage(int pageIndex) {
    SetButton(pageIndex);
    pendingBookAnimation.Stop();
    if (pageIndex == BookPage::kBook && !isShowHiddenBonus) pendingBookAnimation = StartRoutine(CoAnimateBookSoon());
}

void HiddenWordsPopupHandler::SetButton(int index) {
    SetArrow(*prevBtn, *prevIcon, index > 0);
    SetArrow(*nextBtn, *nextIcon, index < MAX_PAGE - 1);
}

// The gauge

void HiddenWordsPopupHandler::ResetGauge() {
    currentFindCount = GetSaveData().findHiddenWordsCount;
    hiddenBonus->SetActive(false);
    effectFull->SetActive(false);
    claimCollider->SetEnabled(false);
    angleAni->Reset();
    ResetFullRing();
    ShowCount(currentFindCount, MAX_GAUGE);
    SetClaimLook(IsGaugeFull());
    // Completing the sequence jumps to its end and still runs its calls, so a full gauge gets its
    // effect and its claim collider at once. The lines above have to put both in the empty state
    // first.
    GetGaugeInitSequence(currentFindCount).Complete(Callbacks::Run);
}

// The time grows with the angle: an end angle of 100 takes 1.2 seconds. Only a full gauge also
// gets the second ring and the means to claim. The reflection changes when the sequence is built,
// not when it plays.
Sequence HiddenWordsPopupHandler::GetGaugeInitSequence(int count) {
    const float endAngle = AngleOf(count, MAX_GAUGE);
    const Sequence sequence = Sequence(*this).Append(angleAni->To(endAngle, endAngle * kSecondsPerAngle));
    angleReflection->SetActive(count > 1);
    if (count < MAX_GAUGE) return sequence;
    return sequence.Append(angleAniFull->FadeIn(0.4f)).Call([this] {
        effectFull->SetActive(true);
        claimCollider->SetEnabled(true);
    });
}

void HiddenWordsPopupHandler::ResetFullRing() {
    angleAniFull->SetAlpha(0);
    angleAniFull->SetAngle(AngleAnimation::kFullAngle);
}

void HiddenWordsPopupHandler::SetClaimLook(bool isOn) {
    claimOn->SetActive(isOn);
    claimOff->SetActive(!isOn);
}

void HiddenWordsPopupHandler::OnClickClaimInternal(Action callback) {
    // Comes first, so that another tap cannot claim again while the coins fly.
    claimCollider->SetEnabled(false);
    SetClaimLook(false);
    effectFull->SetActive(false);
    angleAni->Reset();

    // Words beyond a full gauge are kept: with a gauge of 10, a count of 13 goes on as 3. The
    // subtraction needs the size that was filled, so MAX_GAUGE changes only afterwards.
    currentFindCount -= MAX_GAUGE;
    GetSaveData().findHiddenWordsCount = currentFindCount;
    StoreSaveData();
    MAX_GAUGE = HiddenWordGauge::kUsualSize;

    ShowCount(currentFindCount, MAX_GAUGE);
    countLabel->ScaleTo(1.5f, 0.5f).Loops(4, LoopType::Yoyo);

    // The coins fly while the full ring winds down, then comes the cheer, then the gauge fills
    // with what is left over. If that fills it again, the button lights up at the end for another
    // claim.
    claim = Sequence(*this)
                .Append(FlyGaugeReward())
                .Join(angleAniFull->To(0, 0.8f))
                .Call([this] { CelebrateClaim(); })
                .Wait(0.2f)
                .Append(GetGaugeInitSequence(currentFindCount))
                .Call([this] { SetClaimLook(IsGaugeFull()); });
    if (callback) claim.Wait(0.5f).Call(std::move(callback));
}

// Each coin is a reward of its own, all of them in one save with the gauge's new count.
Sequence HiddenWordsPopupHandler::FlyGaugeReward() {
    constexpr int count = SystemConfig::HiddenWordsPopupReward / kGaugeCoin;
    const Prefs::Batch oneSave;
    CoinReward coin{.from = centerCoin->Position(), .coins = kGaugeCoin, .unit = kGaugeCoin, .log = LogGaugeCoin};
    const Sequence coins(*this);
    for (int i = 0; i < count; ++i) {
        coin.playsStars = i == count - 1;
        coins.Insert(0.1f * i, FlyReward(coinCounter, coin));
    }
    return coins;
}

void HiddenWordsPopupHandler::CelebrateClaim() {
    ResetFullRing();
    hiddenBonus->SetActive(true);
    hiddenBonus->Play("play");
    KSSoundHelper::Play(Clips::kFoundHidden);
}

// The book

void HiddenWordsPopupHandler::ShowTabs() {
    tabbedBooks = BookRules::TabbedBooks(GetSaveData());
    for (size_t tab = 0; tab < tabButtons.size(); ++tab) tabButtons[tab]->SetActive(tab < tabbedBooks.size());
    // Captions are indexed by book here, so there may be no more tabbed books than tab names.
    for (size_t tab = 0; tab < tabbedBooks.size(); ++tab)
        for (const auto& caption : tabCaptions[tab]) caption->SetText(fmt::format("Book {}", tabbedBooks[tab] + 1));
}

void HiddenWordsPopupHandler::OnClickTabButtons(const SceneObject& item) {
    PlayTap();
    // An unknown name gives the number of tab names, which the next check turns away, as it does a
    // tab without a book and the one already shown.
    const int tab = std::ranges::find(kTabNames, item.Name()) - kTabNames.begin();
    if (tab >= std::ssize(tabbedBooks) || tab == currentTab) return;

    // Saved before SetWordListPage changes currentTab, or the position would be kept for the wrong
    // tab. The waiting start is stopped too, since the animation is started directly at the end.
    scrollAreaValue[currentTab] = scrollArea->Value();
    pendingBookAnimation.Stop();
    bookAnimation.Kill();
    SetWordListPage(tab);
    scrollArea->SetValue(scrollAreaValue[tab]);
    SetAnimationGainHiddenBonus(currentWordPageIndex);
}

void HiddenWordsPopupHandler::SetWordListPage(int tab) {
    currentTab = tab;
    currentWordPageIndex = tabbedBooks[tab];
    ShowOnly(tabOnImgs, tab);
    const auto words = BookRules::WordsOf(GetSaveData(), currentWordPageIndex);
    totalWordCountLabel->SetText(fmt::format("{}/{}", words.size(), MaxHiddenWordCount));
    // Cells past the last word get an empty string, so that no word of the tab shown before stays
    // behind.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Init(i < words.size() ? words[i] : "");
    SetHiddenBonusGauge(currentWordPageIndex);
}

void HiddenWordsPopupHandler::SetHiddenBonusGauge(int book) {
    const auto milestones = BookRules::MilestonesOf(GetSaveData(), book);
    for (size_t i = 0; i < milestones.size(); ++i) {
        // A due milestone shows its marker and its tick together, so that the marker's fade leaves
        // the tick. One still ahead has just the marker, a paid one just the tick, and one outside
        // this book neither. Opacity is set back because an earlier fade may have left it at 0.
        bonusPointObjects[i]->SetActive(milestones[i] == Milestone::Ahead || milestones[i] == Milestone::Due);
        bonusPointObjects[i]->SetOpacity(1);
        bonusDoneObjects[i]->SetActive(milestones[i] == Milestone::Due || milestones[i] == Milestone::Paid);
    }
}

Routine HiddenWordsPopupHandler::CoAnimateBookSoon() {
    co_await Delay(0.7f);
    SetAnimationGainHiddenBonus(currentWordPageIndex);
}

// The milestones are paid here, each in one save with its mark: their coins only have to arrive.
void HiddenWordsPopupHandler::SetAnimationGainHiddenBonus(int book) {
    isShowHiddenBonus = true;
    // A copy of the states, taken before the loop marks any of them. A later call for the same
    // book finds them paid, so it moves the bar without paying again.
    const auto milestones = BookRules::MilestonesOf(GetSaveData(), book);
    const int count = BookRules::WordsOf(GetSaveData(), book).size();
    const float fillTime = progressBar->duration * count / MaxHiddenWordCount;
    bookAnimation = Sequence(*this).Append(progressBar->To(count));
    for (size_t i = 0; i < milestones.size(); ++i) {
        if (milestones[i] != Milestone::Due) continue;
        BookRules::MarkPaid(GetSaveData(), book, i);
        StoreSaveData();
        const float time = fillTime * bonusPoints[i] / MaxHiddenWordCount;
        const Vec3 from = bonusCoinObjects[i]->Position();
        bookAnimation.Insert(
            time, coinCounter->GainWithAnimation(from, BookRules::bonusCoins[i], kMilestoneCoin, "HIDDEN_BONUS_2"));
        bookAnimation.Insert(time + 1.4f, bonusPointObjects[i]->OpacityTo(0, 0.5f));
    }
}

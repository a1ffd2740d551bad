#pragma once

#include "engine/draw/animator.h"
#include "engine/scene/collider.h"
#include "play/words/hidden_word_gauge.h"
#include "screens/popups/book/book_rules.h"
#include "screens/popups/book/word_list_popup.h"
#include "ui/coins/coin_counter.h"
#include "ui/paging/ui_scroll_page.h"
#include "ui/widgets/progress_bar.h"

// The hidden-words popup has two pages: the gauge, which pays whenever it is full, and the book of collected words,
// whose milestones pay once each. Its parameter is the BookPage to open.
class HiddenWordsPopupHandler final : public WordListPopup, public IScrollPage {
public:
    static constexpr int MAX_PAGE = 2;
    static constexpr std::array<std::string_view, 2> kTabNames{"Tab1", "Tab2"};

    static bool IsGaugeFull() { return HiddenWordGauge::IsGaugeFull(); }

    void OnEnterPopup(const Param& param) override;
    void OnLeavePopup() override;
    void OnClickClose() override;
    void OnClickClaim() { OnClickClaimInternal({}); }
    void OnClickNextPage();
    void OnClickPrevPage();
    void OnClickTabButtons(const SceneObject& item);

    void OnChangedPage(UIScrollPage&, SceneObject&, int pageIndex) override { ArriveAtPage(pageIndex); }
    void OnUpdatePage(UIScrollPage&, SceneObject&, int) override {}

    Handle<UIScrollPage> scrollPage;
    Handle<Sprite> prevBtn, nextBtn, prevIcon, nextIcon;
    Handle<CoinCounter> coinCounter;

    // The gauge page
    Handle<AngleAnimation> angleAniFull;
    Handle<SceneObject> effectFull, claimOn, claimOff, centerCoin;
    Handle<BoxCollider> claimCollider;
    Handle<Animator> hiddenBonus;

    // The book page
    Handle<Label> totalWordCountLabel;
    Handle<MaskProgressBar> progressBar;
    // By milestone: where its coins start, its marker while it is unpaid, and what the marker leaves behind.
    style::ObjectList bonusCoinObjects, bonusPointObjects, bonusDoneObjects;
    style::ObjectList tabButtons, tabOnImgs;
    // Each tab's caption, as it looks plain and chosen.
    std::vector<std::array<Handle<Label>, 2>> tabCaptions;

private:
    void ArriveAtPage(int pageIndex);
    void SetButton(int index);

    void ResetGauge();
    Sequence GetGaugeInitSequence(int count);
    void ResetFullRing();
    void SetClaimLook(bool isOn);
    void OnClickClaimInternal(Action callback);
    Sequence FlyGaugeReward();
    void CelebrateClaim();

    void ShowTabs();
    void SetWordListPage(int tab);
    void SetHiddenBonusGauge(int book);
    Routine CoAnimateBookSoon();
    void SetAnimationGainHiddenBonus(int book);

    int currentFindCount = 0;
    Sequence claim;

    // By tab.
    std::vector<int> tabbedBooks;
    int currentTab = 0;
    // The book that is shown.
    int currentWordPageIndex = 0;
    std::array<float, kTabNames.size()> scrollAreaValue{};
    // The book's animation has been started in this opening.
    bool isShowHiddenBonus = false;
    RoutineHandle pendingBookAnimation;
    Sequence bookAnimation;
};

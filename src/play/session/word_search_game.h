#pragma once

#include "play/hud/extreme_level_notice.h"
#include "play/session/package_game.h"
#include "play/words/keyword_board_base.h"

// Base of the pop, classic and smart controllers: words count in both directions and uncover hidden words, the hint
// and the pinwheel help, and bonus levels stand between the normal ones.
class WordSearchGame : public PackageGame {
public:
    void RegisterEvent() override;
    void EndGame() override;

    void OnClickHint();
    void OnClickPinwheel();
    // The next press chooses a letter, and all tiles with it pulse.
    void UseScaleHint(const Action& callback = {});

    // The book on its gauge page, and on its list of words.
    void OnClickHiddenWordsBook();
    void ShowHiddenWordsPopup();

    void OnClickExtremeLevelNoticePlay();
    void HideExtremeLevelNotice();

    Handle<KeywordBoardBase> keywordBoard;
    Handle<ExtremeLevelNotice> extremeLevelNotice;

protected:
    using PackageGame::PackageGame;

    IWordBoard& WordBoard() const override { return *keywordBoard; }
    TutorialTargets TargetsForTutorial() const override { return TargetsOn(*letterBoard, *keywordBoard, *uiManager); }
    void OnLevelStarting(const Data::Level& data) override;
    void OnButtonsFitted() override { ShowHiddenWordNoti(); }

    void OnFrame() override;
    // A frame in which nothing keeps the player from searching.
    virtual void OnPlayTime(float /*seconds*/) {}
    bool TakePress(const Ray& ray) override;
    virtual void ChooseScaleHintLetter(const Letter& tile);
    void MatchSelection(const Selection& selection) override;
    // The tiles come in the order dragged.
    virtual void ProcessMarkingSuccess(KeywordBase& matchedKeyword, const Tiles& tiles, bool isReverse);

    ItemButton& VideoButton() const override { return *uiManager->pinwheel; }
    bool IsAllowVideoAds() const override;
    void GrantVideoReward() override {
        letterBoard->UseRewardPinwheel([] {});
    }

    // What a package pays as it is cleared for the first time.
    virtual int PackageClearReward() const { return PackageClearCoins(PackageData(), level.IsHard()); }
    void ShowClearPopup() override;
    void OnClearOutcome(const Param& outcome, ClearResult result) override;
    void LeaveClearedPackage(ClearResult result) override;

private:
    void ShowHiddenWordNoti();
    void ProcessCollectHiddenWord(const HiddenWord& word, const Tiles& tiles, bool isReverse);
    void FlyHiddenLetters(KeywordBase& found);
    bool TakesHelpButtons() const { return gate.TakesButtons() && !isSelectScaleHintTargetProcess; }
    void UseBasicHint();
    void EndScaleHintChoice();
    void OpenBook(int page);
    void PayForClear(ClearResult result) override;
    void ShowClearBonusChallengePopup();

    bool isFirstClear = false;
    bool isSelectScaleHintTargetProcess = false;
};

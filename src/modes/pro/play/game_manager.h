#pragma once

#include "modes/pro/play/in_game_ui_manager.h"
#include "modes/pro/words/keyword_board.h"
#include "play/session/package_game.h"
#include "play/session/play_screen_handler.h"

class WandItemEffect;

namespace ProMode {

// The controller of the pro mode: words are guessed from blank tiles and count only when dragged from their first
// letter, any other word of the dictionary goes into the book, and three items help.
class GameManager final : public PackageGame {
public:
    static constexpr float HINT_PROPOSE_NORMAL_INTERVAL = 5, HINT_PROPOSE_REPEAT_INTERVAL = 2;

    GameManager();

    void RegisterEvent() override;
    void OnEnterScreen(const Param& param) override;
    void EndGame() override;

    void OnClickHint();
    void OnClickWand();
    void OnClickPinwheel();
    // Pays for a full gauge, or else lists the level's extra words.
    void OnClickHiddenWordsBook();

    Handle<KeywordBoard> keywordBoard;

private:
    enum class Wand { Resting, Choosing, Opening };

    InGameUiManager& Hud() const { return static_cast<InGameUiManager&>(*uiManager); }

    IWordBoard& WordBoard() const override { return *keywordBoard; }
    std::string StageName() const override;
    TutorialTargets TargetsForTutorial() const override;
    void OnLevelStarting(const Data::Level& data) override;
    void OnButtonsFitted() override { Hud().CheckExtraWordsGauge(); }
    void PayForClear(ClearResult result) override;
    void LeaveClearedPackage(ClearResult result) override;

    void OnFrame() override;
    void OnAnyPress(const Ray& ray) override;
    void MatchSelection(const Selection& selection) override;
    void ProcessMarkingSuccess(const KeywordBase& entry, const Tiles& tiles);
    void ProcessMarkingExtraWord(const Selection& selection);

    bool TakesTap(TutorialControl control) const;
    // Charges for the wand or the pinwheel; false, after the alert, for a player who cannot pay.
    bool Buy(const ItemPayment& payment, ItemButton& button);
    bool UseBasicHint();
    bool TakePress(const Ray& ray) override;
    void OpenWithWand(KeywordLetterBase& tile);
    void PutWandAway();

    ItemButton& VideoButton() const override { return *uiManager->hint; }
    bool IsAllowVideoAds() const override;
    void GrantVideoReward() override { UseBasicHint(); }

    float hintProposeInterval = HINT_PROPOSE_NORMAL_INTERVAL;
    Wand wand = Wand::Resting;
    Handle<WandItemEffect> sparks;
};

}  // namespace ProMode

class ProModePlaySceneHandler final : public PlayScreenHandler {};

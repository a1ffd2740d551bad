/*
 * Holds the texts and scripts of the pro mode's lessons and the schedule that ties them to levels.
 * The basic lesson has the player swipe a word; the three item lessons share one builder, which
 * hands over the item, lights up its button and waits for the tap. Lessons are told apart by a key
 * made from the level's indices.
 */
#include "modes/pro/play/tutorial_manager.h"

#include <fmt/format.h>

#include "data/economy/earnings.h"
#include "data/levels/data_container.h"
#include "data/wallet/wallet.h"
#include "play/tutorial/lessons.h"

namespace ProMode {
namespace {

using Button = TutorialStage::Button;
using enum INPUT_STATE;

// The scripts name a page by its leading number: the item lessons pass 2, 3 and 4. Renumbering
// here means changing them too.
constexpr TutorialPageText kPages[] = {
    {0, "icon_hand", "Guess the words!", "Each row of tiles hides a word.\nSwipe to find <b>RIGHT</b>."},
    {1, "icon_crown", "That's right!", "The title above the board\nis your clue to the others."},
    {2, "icon_hint", "Need a hand?", "Tap the <b>light bulb</b> to open\na letter. This one is free!"},
    {3, "icon_wand", "The magic wand", "Tap the <b>wand</b>, then choose\nthe tile that you want to open."},
    {4, "icon_pinwheel", "The pinwheel", "The <b>pinwheel</b> blows away\nletters that no word needs."},
};

// Filled by position, so the field order matters. The hint's lesson stops after page, which leaves
// unlocks null and wayOut empty.
struct ItemLesson {
    const char* name;
    const char* itemId;
    TutorialControl control;
    TutorialEvent tapped;
    int page;
    // The save's flag that opens the item's button, if that starts locked.
    bool Data::SaveData::*unlocks = nullptr;
    std::optional<Button> wayOut = {};
};

void HandOver(const ItemLesson& lesson) {
    if (lesson.unlocks) {
        GetSaveData().*lesson.unlocks = true;
        StoreSaveData();
    }
    // The unlocking above comes first, so a player who already owns the item still gets its
    // button. With a count of 0 one item is given; with 1 or more nothing is, so a lesson shown
    // again before the item is used adds none.
    if (Wallet::GetItemCount(lesson.itemId) > 0) return;
    EarnInPlay(LOG_FROM::TUTORIAL, lesson.itemId, 1);
    Wallet::Save();
}

TutorialScript Teach(const ItemLesson& lesson) {
    // Copies the lesson, because the script outlives the argument of Teach. The item is handed
    // over before the refresh, so the new flag and count are in place when the buttons update.
    const auto show = [lesson](TutorialStage& stage) {
        HandOver(lesson);
        stage.Targets().refreshButtons();
        stage.Targets().bringButtonsIn();
        stage.HoleOver(stage.Band(lesson.control, 1.2f, 1.25f));
        stage.WhiteFrameOver(stage.Control(lesson.control).Widened(0.1f));
        stage.Tell(lesson.page, TutorialStage::Curtain::AtOnce, lesson.wayOut);
    };
    return {.name = lesson.name, .phases = {{LOCK, show, {{lesson.tapped}}}}, .admits = {lesson.control}};
}

TutorialScript TutorialPMBasic() {
    static constexpr char kWord[] = "RIGHT";
    const auto show = [](TutorialStage& stage) {
        Lessons::ShowStraightWord(stage, kWord);
        stage.Tell(0, TutorialStage::Curtain::AtOnce);
    };
    return {.name = "PMBasic",
            .phases = {{CHECK_AND_NEXT, show}, {LOCK, [](TutorialStage& stage) { stage.Farewell(1, 1.1f); }}},
            .words = {kWord},
            .admits = {},
            .holdsLevelClear = true};
}

TutorialScript TutorialPMHint() {
    return Teach({"PMHint", ItemId::kHint, TutorialControl::Hint, TutorialEvent::HintTapped, 2});
}

TutorialScript TutorialPMWandHint() {
    return Teach({"PMWandHint", ItemId::kWand, TutorialControl::Wand, TutorialEvent::WandTapped, 3,
                  &Data::SaveData::isUnlockWand, Button{"Got it!", {3.2f, -4.9f}}});
}

TutorialScript TutorialPMPinwheelHint() {
    return Teach({"PMPinwheelHint", ItemId::kPinwheel, TutorialControl::Pinwheel, TutorialEvent::PinwheelTapped, 4,
                  &Data::SaveData::isUnlockPinwheel, Button{"Got it!", {0, -4.9f}}});
}

}  // namespace

std::span<const TutorialPageText> TutorialManager::Pages() { return kPages; }

TutorialSchedule TutorialManager::Schedule() const {
    using enum GameUtility::MODE;
    return {
        {PRO_MODE, 0, 0, TutorialPMBasic, &OnCompleteTutorial},
        {PRO_MODE, 0, 2, TutorialPMHint},
        {PRO_MODE, 2, 0, TutorialPMWandHint},
        {PRO_MODE, 4, 0, TutorialPMPinwheelHint},
    };
}

// Package 2, level 0 gives "Tutorial_PM_2_0".
std::string TutorialManager::DoneKey(const LevelRef& level) const {
    return fmt::format("Tutorial_PM_{}_{}", level.packageIdx, level.levelIdx);
}

}  // namespace ProMode

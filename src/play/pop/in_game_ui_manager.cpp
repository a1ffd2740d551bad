/*
 * Adapts the common play HUD to this mode: it lowers the top bar by the height of the safe area
 * and chooses the text over the board.
 */
#include "play/pop/in_game_ui_manager.h"

#include "engine/base/console.h"
#include "ui/widgets/safe_area.h"

namespace PopMode {

void InGameUiManager::Init(int boardSize, GameUtility::MODE mode) {
    PlayHud::Init(boardSize, mode);
    topBar->SetLocalY(-SafeArea::TopHeight());
}

Sequence InGameUiManager::SlidingOut() {
    Console::Info("------- Sliding Out !! _ from InGameUiManager");
    // Switched off at once, not slid, so it is gone before the returned sequence plays.
    marking->description->SetActive(false);
    return PlayHud::SlidingOut();
}

void InGameUiManager::ShowTopic(const Data::Level& level, GameUtility::MODE mode) {
    // A default-mode level with an empty description falls back to its category name, which every
    // other mode shows anyway.
    const bool isDescribed = mode == GameUtility::MODE::DEFAULT && !level.description.empty();
    marking->ShowDescription(isDescribed ? level.description
                                         : std::string(NameOf(static_cast<GameUtility::CATEGORY>(level.category))));
}

}  // namespace PopMode

/*
 * Slides a banner from fromY to toY, holds it and sends it back, 0.3 + 3 + 0.3 = 3.6 seconds in
 * all. The count given on entry picks its sprite by name. A tap on the check button stops the
 * slide and closes the overlay before it asks the game for the hidden-words popup.
 */
#include "screens/popups/book/hidden_bonus_overlay_handler.h"

#include <fmt/format.h>

#include "data/overlay_queue.h"
#include "modules/sound/clips.h"
#include "modules/sound/ks_sound_helper.h"
#include "play/session/word_search_game.h"

namespace {
constexpr float kSlideTime = 0.3f;
constexpr float kStayTime = 3;
}  // namespace

void HiddenBonusOverlayHandler::OnEnterUIOveray(const Param& param) {
    if (const int* count = param.As<int>()) collectLabel->SetSprite(fmt::format("{0} Hidden Words_", *count));
    ShowAnimation();
}

// Stops a slide still under way and starts again from fromY, so that two sequences do not pull at
// the banner.
void HiddenBonusOverlayHandler::ShowAnimation() {
    StopAnimation();
    root->SetLocalPosition({0, fromY, -4});
    slide = Sequence(*this)
                .Append(root->LocalMoveYTo(toY, kSlideTime))
                .Wait(kStayTime)
                .Append(root->LocalMoveYTo(fromY, kSlideTime));
}

void HiddenBonusOverlayHandler::OnClickCheck() {
    KSSoundHelper::Play(Clips::kButtonTap);
    StopAnimation();
    OverlayQueue::CloseOverlay(ObjectName());
    // The classic and the smart game both announce milestones; only the one being played is found.
    for (WordSearchGame* gameManager : SceneObject::FindAll<WordSearchGame>()) gameManager->ShowHiddenWordsPopup();
}

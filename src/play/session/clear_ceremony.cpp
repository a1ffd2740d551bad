/*
 * Strings the animations of the boards and the HUD into two sequences, one towards the clear popup
 * and one back from it, each of which runs the caller's callback on its way.
 */
#include "play/session/clear_ceremony.h"

#include "modules/sound/ks_sound_helper.h"
#include "play/session/button_fit.h"

void ClearCeremony::EnterClearAnimation(bool dismissesBoard, Action showPopup) const {
    const Sequence ceremony = Sequence(owner)
                                  .Append(wordBoard.SlidingOut())
                                  .Join(hud.SlidingOut())
                                  .Append(hud.PlayClearAnimation())
                                  .Call([] { KSSoundHelper::Play(Clips::kLevelClear); })
                                  .Join(letterBoard.PlayClearAnimation())
                                  .Call(std::move(showPopup));
    // The popup has been called for by now; the board starts to leave 1.3 seconds later.
    if (dismissesBoard) ceremony.Wait(1.3f).Append(letterBoard.PlayPackageClearAnimation());
}

void ClearCeremony::LeaveClearAnimation(bool isEndOfPackage, Action then) const {
    const Sequence leaving = Sequence(owner).Append(letterBoard.PlayLeaveClearAnimation());
    // This only stores a request in the prefs, where the start of the next level can find it.
    if (isEndOfPackage)
        ButtonFit::Request();
    else
        leaving.Join(hud.SlidingIn()).Join(wordBoard.SlidingIn());
    leaving.Wait(0.1f).Call(std::move(then));
}

/*
 * Holds the theme, sound and visibility helpers that the popups call.
 */
#include "screens/popups/game_popup.h"

#include "data/game_utility.h"
#include "modules/sound/clips.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"

void GamePopup::ApplyTheme() {
    style::ShowTheme(GameUtility::CurrentTheme() == GameUtility::THEME::CHRISTMAS, tm_chr_Objects, tm_nor_Objects);
}

void GamePopup::PlayTap() { KSSoundHelper::Play(Clips::kButtonTap); }

void GamePopup::TapAndClose(Param outcome) {
    PlayTap();
    Close(std::move(outcome));
}

void GamePopup::ShowOnly(const style::ObjectList& objects, int index) {
    // The comparison alone decides, so -1 switches off every object; callers pass that when they
    // have no valid kind.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void GamePopup::WarnOfParameter() const { Debugger::Warning("{} cannot use its parameter", ObjectName()); }

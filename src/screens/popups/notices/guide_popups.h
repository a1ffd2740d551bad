// Popups that explain one of several things. They close with a bool: true from their button, else false.
#pragma once

#include "engine/draw/label.h"
#include "play/session/popup_params.h"
#include "screens/popups/game_popup.h"

class GuidePopup : public GamePopup {
public:
    void OnClickWatch() { TapAndClose(true); }

    // By the popup's TYPE, which is its parameter.
    style::ObjectList descs;

protected:
    GuidePopup() : GamePopup(false) {}
};

// Comes before the player's first rewarded video of each kind.
class RewardVideoGuidePopupHandler final : public GuidePopup {
public:
    using TYPE = VideoGuideType;

    void OnEnterPopup(const Param& param) override;

    style::ObjectList icons;
    Handle<Label> titleLabel;
};

// Tells how a mode is unlocked.
class ContentsUnlockGuidePopupHandler final : public GuidePopup {
public:
    enum class TYPE { DAILY_MISSION, EXTREME };

    void OnEnterPopup(const Param& param) override;

    style::ObjectList images;
};

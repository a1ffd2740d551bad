#pragma once

#include "engine/draw/label.h"
#include "screens/popups/game_popup.h"

// Asks the question that its parameter, a TYPE, names. Closes with PopupOutcome::kYes, kNo or kClose.
class YesOrNoPopupHandler final : public GamePopup {
public:
    enum class TYPE { HAVINGFUN, QUIT, FEEDBACK, RATEUS };

    YesOrNoPopupHandler() : GamePopup(PopupOutcome::kClose) {}

    void OnEnterPopup(const Param& param) override;
    void OnClickYes();
    void OnClickNo();

    // By TYPE.
    style::ObjectList contents;
    Handle<Label> titleLabel, yesLabel, noLabel;

private:
    std::optional<TYPE> type;
};

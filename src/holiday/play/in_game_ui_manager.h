#pragma once

#include "data/levels/level_data.h"
#include "engine/draw/veil.h"
#include "holiday/play/gift_box.h"
#include "play/board/drag_tracker.h"
#include "play/hud/category_plate.h"
#include "play/hud/top_bar.h"
#include "play/marking/marking_lines.h"
#include "ui/widgets/count_and_start.h"
#include "ui/widgets/progress_bar.h"

namespace HolidayMode {

// All that surrounds a mission's two boards: the top bar, the category, the count of found words and the count-in.
class InGameUiManager final : public Component {
public:
    static constexpr float OUT_POSITION_Y = 2.5f;
    // The progress bar's local heights: over the board, and within the result popup.
    static constexpr float kProgressPlayY = -2.5f, kProgressResultY = -11;
    static constexpr float kProgressResultScale = 0.86f;

    // A continued game keeps its lines, its count and its labels.
    void Init(const Data::Level& levelData, bool isContinue);
    void SetActiveGiftBox(bool isActive);

    void ProcessMarkingSuccess(const Selection& selection, bool isReverse);
    void ProcessMarkingFail() { lines->EraseCurrentMarkedLine(); }

    Sequence PlayStartAnimation();
    Sequence SlidingOut();
    Sequence PlayClearAnimation();
    // It is back with the next start.
    Sequence PlayFadeOutProgressBar();

    Handle<TopBar> topBar;
    Handle<CategoryPlate> category;
    Handle<MarkingLines> lines;
    Handle<MaskProgressBar> progressBar;
    Handle<GiftBox> giftBox;
    Handle<CountAndStart> countAndStart;
    Handle<SceneObject> countLabelTr;
    // Darkens the scenery behind the result.
    Handle<Veil> clearDim;

private:
    void SetLevelInfoLabel(const Data::Level& levelData);
};

}  // namespace HolidayMode

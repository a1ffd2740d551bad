/*
 * Fills a scrolling grid with pooled tiles for one package's levels, fits the card behind them and
 * scrolls to the level to play. Subclasses supply the package and its levels through FindPackage
 * and LevelInfos; OnEnterScene sets isHard and packIndex before calling them, for them to read.
 */
#include "screens/levels/level_list_handler.h"

#include "data/game_utility.h"
#include "data/menus/screen_params.h"

namespace {

constexpr float kCardPadding = 0.22f;
constexpr float kEndRoom = 1.6f;
// The list's start stays in view while the level to play is among this many.
constexpr int kFirstEntries = 4;

}  // namespace

void LevelListHandler::OnEnterScene(const Param& param) {
    const auto entry = param.As<LevelSceneParam>() ? *param.As<LevelSceneParam>() : LevelSceneParam{};
    isHard = entry.isHard;
    packIndex = entry.packIdx;

    ShowHeader();
    SetTheme(GameUtility::CurrentTheme());
    const Data::Package* package = FindPackage();
    packageLabel->SetText(package ? package->display : "");
    CreateLevelWidgets();
}

void LevelListHandler::CreateLevelWidgets() {
    ReturnToPool(levelWidgets);
    const std::vector<LevelInfo> infos = LevelInfos();
    const std::vector<EntryState> states = LevelStates(infos);
    // Stays at the first tile when no level is open; with several open ones the last wins.
    int target = 0;
    for (int i = 0; i < std::ssize(infos); ++i) {
        const int row = i / btnHorizontalCount, column = i % btnHorizontalCount;
        const Place at{btnStartX + btnGapX * column, btnStartY - btnGapY * row, -3};
        auto& widget = TakeFromPool<LevelTile>(levelTemplate, *scrollArea->content, at);
        levelWidgets.emplace_back(widget);
        widget.Init(infos[i], states[i]);
        if (states[i] == EntryState::OPEN) target = i;
    }

    FitCardToRows(RowCount(infos.size(), btnHorizontalCount));
    const float distance = btnGapY * (target / btnHorizontalCount);
    scrollArea->SetOffset(ScrollOffsetFor(distance, target < kFirstEntries, scrollArea->VisibleLength()));
}

void LevelListHandler::FitCardToRows(int rows) {
    // Rows go down from 0 into negative heights, so top is -0.455. For 4 rows the card is 13.44
    // high and the content 13.44 + 0.455 + 1.6 = 15.495 long.
    const float top = btnStartY + btnGapY / 2 + kCardPadding;
    const float height = btnGapY * rows + 2 * kCardPadding;
    card->SetSize({card->Size().x, height});
    card->SetLocalY(top - height / 2);
    scrollArea->SetContentLength(height - top + kEndRoom);
}

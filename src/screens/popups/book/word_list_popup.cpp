/*
 * Lays out pooled word cells in a scrolling grid and sets the count and angle of the ring. A popup
 * creates the cells on opening and then gives each its word. They go back to the pool on leaving,
 * or before a new grid is made.
 */
#include "screens/popups/book/word_list_popup.h"

#include <fmt/format.h>

void WordsListCell::Init(const std::string& word) {
    label->SetText(word);
    label->SetActive(!word.empty());
    if (checkIcon) checkIcon->SetActive(!word.empty());
}

void WordListPopup::OnLeavePopup() { ReleaseCells(); }

void WordListPopup::CreateCells(std::string_view cellTemplate, int count) {
    ReleaseCells();
    for (int i = 0; i < count; ++i) {
        auto* cell = KSPool::GetItem<WordsListCell>(cellTemplate, scrollArea->content);
        if (!cell) break;
        const auto [row, column] = std::div(i, cellHorizontalCount);
        cell->SetLocalPosition({cellStartX + cellGapX * column, cellStartY - cellGapY * row, -1});
        cell->SetLocalScale(1);
        cells.emplace_back(cell);
    }
    // Rounds up, so 5 words in 2 columns make 3 rows. With a pitch of 1 and a start of -0.5 the
    // length is 1 * 2 + 1 = 3, and with no words it is 0.
    const int rows = (count + cellHorizontalCount - 1) / cellHorizontalCount;
    scrollArea->SetContentLength(cellGapY * (rows - 1) - 2 * cellStartY);
    scrollArea->SetValue(0);
}

void WordListPopup::ReleaseCells() {
    for (const auto& cell : std::exchange(cells, {}))
        if (cell) KSPool::Abandon(*cell);
}

void WordListPopup::ShowCount(int count, int gaugeSize) {
    // A claim may still be pulsing the label, and its tween would override the scale set next.
    countLabel->KillTweens();
    countLabel->SetLocalScale(1);
    countLabel->SetText(fmt::format("{}/{}", std::max(count, 0), gaugeSize));
}

float WordListPopup::AngleOf(int count, int gaugeSize) {
    return std::clamp(float(count) / gaugeSize, 0.f, 1.f) * AngleAnimation::kFullAngle;
}

/*
 * Keeps a run of neighbouring cells that covers the visible stretch of a long list, and brings it
 * up to date late in each frame. Cells that have left the view go back to the generator, then the
 * run grows at either end until the view is covered. Heights are asked for one item at a time, so
 * places are found by adding up from a known cell.
 */
#include "ui/kits/vertical_auto_content.h"

#include <fmt/format.h>

#include "ui/kits/canvas/canvas.h"

namespace VantorModule::Utility {
namespace {

// Keeps a total that was rounded up from asking for an item beyond the last.
constexpr double kRoundingShare = 1e-5;

}  // namespace

void VerticalAutoContent::SetGenerator(std::shared_ptr<IAutoContentGenerator> newGenerator) {
    generator = std::move(newGenerator);
    Content().extraSize = {0, generator ? generator->GetTotalSize() : 0};
    ClearCells();
}

void VerticalAutoContent::ClearCells() {
    // The list is emptied before the generator hears of it, so a call back into this method
    // releases nothing twice.
    for (const Cell& cell : std::exchange(createdObjects, {})) Release(cell);
}

void VerticalAutoContent::UpdateItems() {
    if (!generator || !viewRectTransform) return;
    const double end = generator->GetTotalSize() * (1 - kRoundingShare);
    if (end <= 0) return ClearCells();
    // Scrolling past either end is clamped. With items 100 high and a view of 250 at 120, the
    // range 120 to 370 needs items 1 to 3; at 210 item 1 goes and item 4 comes.
    const double viewMin = std::clamp<double>(Content().anchoredPosition.y, 0, end);
    const double viewMax = std::min(end, viewMin + viewRectTransform->Size().y);

    // Releasing comes first, so that the objects can be reused at once. After a jump none is left.
    auto& cells = createdObjects;
    for (; !cells.empty() && viewMax < cells.back().top; cells.pop_back()) Release(cells.back());
    for (; !cells.empty() && viewMin > cells.front().bottom; cells.pop_front()) Release(cells.front());

    if (cells.empty()) cells.push_back(Create(CellAt(viewMin)));
    while (viewMax > cells.back().bottom) cells.push_back(Create(Below(cells.back())));
    while (viewMin < cells.front().top && cells.front().index > 0) cells.push_front(Create(Above(cells.front())));
}

VerticalAutoContent::Cell VerticalAutoContent::Below(const Cell& cell) const {
    const float size = generator->GetSize(cell.index + 1);
    // The loops that call this end only because the bottom keeps growing. The negated test catches
    // NaN as well.
    if (!(size > 0)) throw std::logic_error(fmt::format("displayedMax Must Increase: {0}", cell.bottom));
    return {cell.index + 1, cell.bottom, cell.bottom + size};
}

VerticalAutoContent::Cell VerticalAutoContent::Above(const Cell& cell) const {
    const float size = generator->GetSize(cell.index - 1);
    if (!(size > 0))
        throw std::logic_error(
            fmt::format("displayedMin Must Decrease: {0}, {1}", cell.top, Content().anchoredPosition.y));
    return {cell.index - 1, cell.top - size, cell.top};
}

VerticalAutoContent::Cell VerticalAutoContent::CellAt(double distance) const {
    // An imaginary item before the first lets Below() supply item 0. The walk always starts at the
    // top, so a jump far down asks for the height of every item on the way.
    Cell cell{-1, 0, 0};
    do cell = Below(cell);
    while (cell.bottom < distance);
    return cell;
}

VerticalAutoContent::Cell VerticalAutoContent::Create(Cell cell) {
    cell.object = generator->OnInstantiate();
    if (!cell.object) throw std::logic_error(fmt::format("Cannot Instantiate: {0}", cell.index));
    cell.object->AttachTo(&Object());
    cell.object->SetLocalScale(1);
    cell.object->SetActive(true);
    // Heights run down but y runs up: in a content 300 wide, an item from 100 to 200 is centred at
    // (150, -150).
    PlaceRect(*cell.object, {Content().Size().x / 2, -(cell.top + cell.bottom) / 2});
    RunGuarded([&] { generator->OnUpdateItemInfo(cell.index, *cell.object); });
    return cell;
}

void VerticalAutoContent::Release(const Cell& cell) {
    // The object is not hidden here; what becomes of it is up to the generator.
    if (generator && cell.object) RunGuarded([&] { generator->OnRelease(*cell.object); });
}

}  // namespace VantorModule::Utility

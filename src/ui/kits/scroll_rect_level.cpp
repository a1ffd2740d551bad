/*
 * Builds a tree of pages, rows, columns and level buttons under the content of a scroll rect, then
 * lets a listener fill it. A build hides the pooled pages, takes back as many as it needs and
 * makes the rest. Surplus rows and columns are hidden rather than destroyed, so going back to a
 * larger grid costs little. The listener is called before the snap is refreshed and the layouts
 * are applied, so its changes are in place by then.
 */
#include "ui/kits/scroll_rect_level.h"

#include <fmt/format.h>

#include "ui/kits/canvas/canvas.h"
#include "ui/kits/canvas/layout_group.h"
#include "ui/kits/horizontal_scroll_rect_snap.h"

namespace VantorModule {
namespace {

// A layout group that the object already has keeps its axis.
void ShareAmongChildren(SceneObject& object, LayoutGroup::Axis axis) {
    if (!object.Get<LayoutGroup>()) object.Add<LayoutGroup>(axis);
    object.Get<LayoutGroup>()->controlsChildSize = true;
}

// Gives the parent that many shown children, named by their place; any more are hidden. All of them are returned.
std::vector<SceneObject*> ShowChildren(SceneObject& parent, int count, std::string_view kind) {
    while (parent.ChildCount() < count) AddRect(parent, std::string(kind));
    std::vector<SceneObject*> children = parent.Children();
    for (int i = 0; i < std::ssize(children); ++i) {
        // Children that came with a page template are counted and renamed as well.
        children[i]->SetName(fmt::format("{} {}", kind, i));
        children[i]->SetActive(i < count);
    }
    return children;
}

}  // namespace

void ScrollRectLevel::Rebuild(int newPageCount, int colCount, int rowCount) {
    SetPageCount(newPageCount);
    SetWidth(colCount);
    SetHeight(rowCount);
    Rebuild();
}

void ScrollRectLevel::Rebuild() {
    // Empty handles go first, as the next loop dereferences each entry. Hiding the whole pool
    // before the checks means that an early return leaves no pooled page showing.
    std::erase(pagePool, Handle<SceneObject>());
    for (const auto& page : pagePool) page->SetActive(false);
    pages.clear();
    const Handle<AnchoredRect> content = Object().GetOrAdd<ScrollRect>().content;
    if (!levelTemplate || !content || width == 0 || height == 0) return;

    const Vec2 size = PageSize();
    while (std::ssize(pages) < pageCount) {
        SceneObject& page = TakePage(content->Object());
        page.GetOrAdd<AnchoredRect>().extraSize = size;
        page.SetActive(true);
        FillRows(page);
        pages.emplace_back(page);
    }
    UpdateLevels();
    Object().GetOrAdd<HorizontalScrollRectSnap>().Refresh();
    for (LayoutGroup* layout : content->Object().GetAllInChildren<LayoutGroup>()) layout->Apply();
}

Vec2 ScrollRectLevel::PageSize() const {
    if (!pageTemplate) return Object().GetOrAdd<AnchoredRect>().Size();
    // A template is a recipe, and has a size only once it is built. Hidden in time, the sample never comes to life.
    const Building building;
    SceneObject& sample = pageTemplate.Instantiate(&Object());
    sample.SetActive(false);
    sample.Destroy();
    return sample.GetOrAdd<AnchoredRect>().Size();
}

SceneObject& ScrollRectLevel::TakePage(SceneObject& content) {
    // The pages in use are the front of the pool, so their number is also the place of the next
    // free one. With three pooled and five wanted, places 0 to 2 are reused and pages 3 and 4 are
    // made.
    if (pages.size() < pagePool.size()) return *pagePool[pages.size()];
    // A pooled page stays as it was made, so another pageTemplate shows only in pages made later.
    SceneObject& page = pageTemplate ? pageTemplate.Instantiate(&content) : content.AddChild("Page");
    page.SetName(fmt::format("Page {0}", pagePool.size()));
    page.SetLocalScale(1);
    auto& rect = page.GetOrAdd<AnchoredRect>();
    rect.anchorMin = rect.anchorMax;
    ShareAmongChildren(page, LayoutGroup::Axis::Vertical);
    return *pagePool.emplace_back(page);
}

void ScrollRectLevel::FillRows(SceneObject& page) const {
    for (SceneObject* row : ShowChildren(page, height, "Row")) {
        ShareAmongChildren(*row, LayoutGroup::Axis::Horizontal);
        FillColumns(*row);
    }
}

void ScrollRectLevel::FillColumns(SceneObject& row) const {
    for (SceneObject* column : ShowChildren(row, width, "Col")) {
        // A column keeps the button it has, so another levelTemplate reaches only empty columns.
        if (column->ChildCount() > 0) continue;
        SceneObject& level = levelTemplate.Instantiate(column);
        level.SetName("Level");
        level.SetLocalScale(1);
        if (auto* rect = level.Get<AnchoredRect>()) {
            rect->pivot = rect->anchorMin = rect->anchorMax = Pivot::Center;
            rect->anchoredPosition = {0, 0};
        }
    }
}

void ScrollRectLevel::UpdateLevels() {
    auto* listener = eventListener ? eventListener->Get<IScrollRectLevel>() : nullptr;
    for (int pageIndex = 0; listener && pageIndex < std::ssize(pages); ++pageIndex) {
        SceneObject& page = *pages[pageIndex];
        listener->OnUpdatePage(pageIndex, page);
        // With a width of 3, the third button of the second row gets 2 + 1 * 3 = 5.
        for (const SceneObject* row : page.Children())
            for (const SceneObject* column : row->Children())
                if (column->ChildCount() > 0)
                    listener->OnUpdateLevel(pageIndex, column->SiblingIndex() + row->SiblingIndex() * width,
                                            *column->Children().front());
    }
}

}  // namespace VantorModule

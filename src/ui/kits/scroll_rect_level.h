#pragma once

#include "engine/scene/templates.h"
#include "engine/widgets/anchors.h"

namespace VantorModule {

class IScrollRectLevel {
public:
    virtual ~IScrollRectLevel() = default;

    // Before the page's levels.
    virtual void OnUpdatePage(int pageIndex, SceneObject& target) = 0;
    // The index runs row by row within the page. Buttons that a smaller grid has hidden are reported too.
    virtual void OnUpdateLevel(int pageIndex, int levelIndex, SceneObject& target) = 0;
};

// Fills the HorizontalScrollRectSnap of its object with pages of level buttons. Pages, rows and buttons are reused
// from one build to the next.
class ScrollRectLevel final : public Component {
public:
    void Rebuild(int pageCount, int colCount, int rowCount);
    void Rebuild();
    // Reports every page and button to the listener again.
    void UpdateLevels();

    // These take effect at the next build. A negative number counts as 0.
    int PageCount() const { return pageCount; }
    void SetPageCount(int count) { pageCount = std::max(count, 0); }
    int Width() const { return width; }
    void SetWidth(int columns) { width = std::max(columns, 0); }
    int Height() const { return height; }
    void SetHeight(int rows) { height = std::max(rows, 0); }
    // That of the page template's rectangle, else of this object's.
    Vec2 PageSize() const;

    // Its IScrollRectLevel fills the pages.
    Handle<SceneObject> eventListener;
    // A page may do without a template.
    Template pageTemplate, levelTemplate;

private:
    SceneObject& TakePage(SceneObject& content);
    void FillRows(SceneObject& page) const;
    void FillColumns(SceneObject& row) const;

    int pageCount = 0, width = 0, height = 0;
    std::vector<Handle<SceneObject>> pages, pagePool;
};

}  // namespace VantorModule

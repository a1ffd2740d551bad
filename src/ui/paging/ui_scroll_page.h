#pragma once

#include "ui/paging/pager.h"

class UIScrollPage;

class IScrollPage {
public:
    virtual void OnChangedPage(UIScrollPage& scrollPage, SceneObject& page, int pageIndex) = 0;
    // For every page that is made visible.
    virtual void OnUpdatePage(UIScrollPage& scrollPage, SceneObject& page, int pageIndex) = 0;

protected:
    ~IScrollPage() = default;
};

class IScrollLevel : public IScrollPage {
public:
    // Fills one slot of a page's grid, which is shown when `enable` is set.
    virtual void OnUpdateLevel(UIScrollPage& scrollPage, SceneObject& level, int pageIndex, int levelIndex,
                               bool& enable) = 0;

protected:
    ~IScrollLevel() = default;
};

// A pager that has its pages from the start: those that its view made, or three copies of a template that it moves
// along with the current page however many there are.
class UIScrollPage final : public Pager {
public:
    // Adds an empty page to `customPages`, for a view to fill.
    SceneObject& AddCustomPage();

    // Whether the pages are `customPages`, taken when the pager is first active, rather than the three copies.
    bool designInEditor = true;
    std::vector<Handle<SceneObject>> customPages;
    // When empty, pages are empty objects.
    Template pageTemplate;
    // The page count that a pager of copies starts with.
    int preparePageCount = 0;

    // Whether each page holds a grid of level slots.
    bool useLevelPackage = false;
    Template levelTemplate;
    Vec2 levelSize{1, 1};
    int packageWidth = 5;
    int packageHeight = 5;
    Vec2 packageMargin;
    Vec2 packageOffset;

private:
    void OnCreated() override;
    SceneObject* PageAt(int index) const override;
    void LayOutPages() override;
    void PreparePages() override;
    void OnPageShown(SceneObject& page, int index) override;
    void OnPageChanged(SceneObject& page, int index) override;
    float PageHeight() const override;

    SceneObject& MakePage();
    void UpdateLevels(SceneObject& page, int index);
};

// The grid of level slots on one page, centred on it and filled row by row from the top.
class PackagePage final : public Component {
public:
    void Reset(const UIScrollPage& scrollPage);
    // Null for an index out of range.
    SceneObject* Item(int index) const;

    int packageWidth = 0;
    int packageHeight = 0;

private:
    std::vector<Handle<SceneObject>> levels;
};

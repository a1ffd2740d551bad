#pragma once

#include "ui/paging/pager.h"

class UIScrollPageManually;

class IScrollPageManually {
public:
    virtual void OnChangedPage(UIScrollPageManually& scrollPage, SceneObject& page, int pageIndex) = 0;
    // For every page that is made visible.
    virtual void OnUpdatePage(UIScrollPageManually& scrollPage, SceneObject& page, int pageIndex) = 0;

protected:
    ~IScrollPageManually() = default;
};

// A pager whose owner builds the pages under `PageRoot` and adds them.
class UIScrollPageManually final : public Pager {
public:
    SceneObject* PageRoot() const { return Content(); }
    // It counts from the next UpdatePageCount.
    void AddPage(SceneObject& page) { designPages.emplace_back(page); }
    void UpdatePageCount() { SetPageCount(designPages.size()); }
    // Forgets the pages, which stay the owner's to recycle.
    void Clear();

private:
    void OnPageShown(SceneObject& page, int index) override;
    void OnPageChanged(SceneObject& page, int index) override;
};

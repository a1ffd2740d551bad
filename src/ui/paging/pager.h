#pragma once

#include "engine/scene/templates.h"
#include "engine/widgets/scroll_area.h"
#include "ui/paging/paging_rules.h"

enum class PAGE_ICON_ALIGN { DISABLE, TOP, BOTTOM };

// Makes the horizontal scroll area of its object snap to whole pages, with a row of page icons if wanted. Subclasses
// say where the pages come from.
class Pager : public Component, public PagingRules {
public:
    int PageIndex() const { return pageIndex; }
    int PageCount() const { return pageCount; }
    // A new count goes back to the first page, without telling the listener.
    void SetPageCount(int count);
    float PageGap() const { return pageGap; }
    void SetPageGap(float gap);

    // For the current page this only refreshes what is shown.
    void ChangePage(int index, bool withAnimation, float duration = kPagingTime);
    void GoToNextPage() { ChangePage(pageIndex + 1, true); }
    void GoToPrevPage() { ChangePage(pageIndex - 1, true); }
    // Shows the current page and its neighbours, and has the listener fill them.
    void Invalidate();
    void RefreshVisibleAreaLength();

    // Whether a page is as wide as the camera's view, whatever the window; otherwise it is the page gap wide.
    bool pageLengthIsScreen = true;
    // When left empty, the camera that shows the pager.
    Handle<Camera> pageCamera;
    bool autoDeactivePage = true;
    // Carries the listener, and gets the message "OnCompleteSwipe" with the page before (an int) after each slide.
    Handle<SceneObject> eventListener;

    Template activePageIcon, deactivePageIcon;
    PAGE_ICON_ALIGN pageIconAlign = PAGE_ICON_ALIGN::DISABLE;
    // Between icons, and between them and the page.
    float iconOffset = 0.5f;
    float iconMargin = 1;

protected:
    static constexpr float kPagingTime = 0.5f;

    Pager() = default;

    // Null for a page that has no object now.
    virtual SceneObject* PageAt(int index) const;
    virtual void LayOutPages();
    // Before the pages around the current one are shown.
    virtual void PreparePages();
    virtual void OnPageShown(SceneObject& page, int index) = 0;
    virtual void OnPageChanged(SceneObject& page, int index) = 0;
    // What the icons keep clear of.
    virtual float PageHeight() const;

    void OnCreated() override;
    void PlacePage(SceneObject& page, int index);
    // Null when the object has no scroll area.
    SceneObject* Content() const;
    template <class Listener>
    Listener* FindListener() const {
        return eventListener ? eventListener->Get<Listener>() : nullptr;
    }

    std::vector<Handle<SceneObject>> designPages;

private:
    void OnActivated() override;
    void OnDeactivated() override { subscriptions.Clear(); }
    void OnLateFrame() override;

    ScrollArea* Area() const { return Object().Get<ScrollArea>(); }
    const Camera* FindCamera() const { return pageCamera ? pageCamera.Get() : Camera::Of(*this); }
    float PageLength() const;
    float ValueOf(int index) const { return ValuePerPage(pageCount) * index; }
    void SetPageIndex(int index);
    void JumpToCurrentPage();

    void OnPress();
    void OnRelease();
    void SlideTo(float value, float duration);
    void RefreshIcons();

    int pageIndex = 0;
    int pageCount = 0;
    int prevPageIndex = 0;
    float pageGap = 0;

    float downValue = 0;
    double pressTime = 0;
    float prevDestinationValue = 0;
    Tween paging;

    Handle<SceneObject> iconsParent, activeIcon;
    std::vector<Handle<SceneObject>> pageIcons;
};

// Gives the pager's object what it needs: a clipped scroll area of that size, with pages centred on the object, and
// dots for icons, which show once `pageIconAlign` is set. Its pages are as wide as the view, as every pager's are, so
// that each turns after the same drag; the page gap is the size's width, for one that is told otherwise.
void FurnishPager(Pager& pager, Vec2 size, Color dotColor);

template <std::derived_from<Pager> Kind>
Kind& AddPager(SceneObject& parent, std::string name, Place at, Vec2 size, Color dotColor = Color::White()) {
    const Building building;
    Kind& pager = parent.AddChild(std::move(name), at).Add<Kind>();
    FurnishPager(pager, size, dotColor);
    return pager;
}

#include "ui/paging/pager.h"

#include <cmath>

#include "engine/draw/drawable.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

void Pager::OnCreated() {
    if (!Area()) return Debugger::Warning("Can't find 'ScrollArea' component.");
    if (!Object().Get<BoxCollider>()) return Debugger::Warning("Can't find 'BoxCollider' component.");
    if (!FindCamera()) return Debugger::Warning("'Page Camera' must be set.");
    Area()->glides = Area()->allowsWheel = false;
}

void Pager::OnActivated() {
    if (!Area()) return;
    RefreshVisibleAreaLength();
    subscriptions += Area()->pressed.Subscribe([this] { OnPress(); });
    subscriptions += Area()->released.Subscribe([this] { OnRelease(); });
    // It may have been closed in the middle of a drag.
    if (!paging.IsPlaying()) JumpToCurrentPage();
}

void Pager::OnLateFrame() {
    if (pageLengthIsScreen) RefreshVisibleAreaLength();
}

SceneObject* Pager::Content() const { return Area() ? Area()->content.Get() : nullptr; }

float Pager::PageLength() const { return pageLengthIsScreen && FindCamera() ? FindCamera()->ViewSize().x : pageGap; }

void Pager::RefreshVisibleAreaLength() {
    ScrollArea* area = Area();
    const float length = PageLength();
    if (!area || (area->VisibleLength() == length && area->ContentLength() == length * pageCount)) return;
    area->SetVisibleLength(length);
    area->SetContentLength(length * pageCount);
    LayOutPages();
    JumpToCurrentPage();
}

void Pager::SetPageCount(int count) {
    count = std::max(count, 0);
    if (count == pageCount) return;
    pageCount = count;
    pageIndex = 0;
    RefreshVisibleAreaLength();
    RefreshIcons();
}

void Pager::SetPageGap(float gap) {
    pageGap = gap;
    RefreshVisibleAreaLength();
}

SceneObject* Pager::PageAt(int index) const {
    return index >= 0 && index < std::ssize(designPages) ? designPages[index].Get() : nullptr;
}

void Pager::LayOutPages() {
    for (int i = 0; i < std::ssize(designPages); ++i)
        if (designPages[i]) PlacePage(*designPages[i], i);
}

void Pager::PlacePage(SceneObject& page, int index) {
    page.SetName("Page" + std::to_string(index));
    page.SetLocalPosition({PageLength() * index, 0, 0});
    page.SetActive(index >= 0 && index < pageCount);
}

void Pager::ChangePage(int index, bool withAnimation, float duration) {
    if (pageCount == 0) return;
    index = std::clamp(index, 0, pageCount - 1);
    if (index == pageIndex) return Invalidate();
    if (withAnimation) {
        SlideTo(ValueOf(index), duration);
    } else {
        paging.Kill();
        if (Area()) Area()->SetValue(ValueOf(index));
    }
    SetPageIndex(index);
}

void Pager::SetPageIndex(int index) {
    pageIndex = index;
    Invalidate();
    RefreshIcons();
    if (SceneObject* page = PageAt(index)) OnPageChanged(*page, index);
}

void Pager::JumpToCurrentPage() {
    paging.Kill();
    Area()->SetValue(ValueOf(pageIndex));
}

void Pager::Invalidate() {
    if (pageCount == 0) return;
    if (!PageAt(pageIndex)) return Debugger::Warning("Wrong page index.");
    PreparePages();
    for (const int index : {pageIndex, pageIndex - 1, pageIndex + 1}) {
        SceneObject* page = index >= 0 && index < pageCount ? PageAt(index) : nullptr;
        if (!page) continue;
        page->SetActive(true);
        OnPageShown(*page, index);
    }
}

void Pager::PreparePages() {
    if (!autoDeactivePage) return;
    // Those that stay in view are left alone, so that their routines and effects go on.
    for (int i = 0; i < std::ssize(designPages); ++i)
        if (designPages[i] && std::abs(i - pageIndex) > 1) designPages[i]->SetActive(false);
}

void Pager::OnPress() {
    if (pageCount < 2) return;
    paging.Kill();
    downValue = Area()->Value();
    pressTime = Time::Real();
}

void Pager::OnRelease() {
    if (pageCount < 2) return;
    const float value = Area()->Value(), valuePerPage = ValuePerPage(pageCount);
    if (value == downValue) {
        const float pagesOff = std::abs(value - ValueOf(pageIndex)) / valuePerPage;
        if (pagesOff > 1e-4f) SlideTo(ValueOf(pageIndex), kPagingTime * pagesOff);
        return;
    }

    Swipe swipe{.page = pageIndex, .delta = value - downValue, .seconds = float(Time::Real() - pressTime)};
    if (!pageLengthIsScreen) swipe.nearestPage = std::lrint(value / valuePerPage);
    const int target = TargetPage(swipe, pageCount);
    SlideTo(ValueOf(target), kPagingTime * (1 - std::abs(swipe.delta) / valuePerPage));
    if (target != pageIndex) SetPageIndex(target);
}

void Pager::SlideTo(float value, float duration) {
    if (!Area() || (paging.IsPlaying() && value == prevDestinationValue)) return;
    prevDestinationValue = value;
    paging.Kill();
    const auto scroll = [this](float step) { Area()->SetValueUnclamped(step); };
    paging = Tweens::Between(*this, Area()->Value(), value, duration, scroll).OnComplete([this] {
        if (eventListener) eventListener->Send("OnCompleteSwipe", prevPageIndex);
        prevPageIndex = pageIndex;
    });
}

float Pager::PageHeight() const {
    SceneObject* page = PageAt(pageIndex);
    const auto* drawable = page ? page->Get<Drawable>() : nullptr;
    return drawable ? drawable->LocalBounds().Height() : 0;
}

void Pager::RefreshIcons() {
    if (pageIconAlign == PAGE_ICON_ALIGN::DISABLE || !activePageIcon || !deactivePageIcon) return;
    if (!iconsParent) {
        const float distance = iconMargin + PageHeight() / 2;
        iconsParent = Object().AddChild("PageIcons", {0, pageIconAlign == PAGE_ICON_ALIGN::TOP ? distance : -distance});
        activeIcon = activePageIcon.Instantiate(iconsParent.Get());
        pageIcons.push_back(activeIcon);
    }
    while (std::ssize(pageIcons) < pageCount) pageIcons.emplace_back(deactivePageIcon.Instantiate(iconsParent.Get()));

    std::iter_swap(std::ranges::find(pageIcons, activeIcon), pageIcons.begin() + pageIndex);
    for (int i = 0; i < std::ssize(pageIcons); ++i) {
        pageIcons[i]->SetActive(i < pageCount);
        pageIcons[i]->SetLocalX(iconOffset * (i - (pageCount - 1) / 2.f));
    }
}

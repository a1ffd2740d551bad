/*
 * Runs a pager either over a fixed list of pages or over three copies that are placed anew around
 * the current page. On creation it settles the page count and then lays the pages out; for copies,
 * PreparePages repeats that layout. Shown and changed pages are reported to a listener. With level
 * packages, each slot of a shown copy's grid is offered to the listener too, which decides whether
 * it is visible.
 */
#include "ui/paging/ui_scroll_page.h"

#include "platform/diagnostics/debugger.h"

namespace {

// The previous page, the current one and the next.
constexpr int kCopies = 3;

// Margins lie only between cells: 5 cells of size 1 with a margin of 0.5 span 5 + 0.5 * 4 = 7.
Vec2 GridSize(const UIScrollPage& pager) {
    const Vec2 cells(pager.packageWidth, pager.packageHeight);
    return pager.levelSize * cells + pager.packageMargin * (cells - 1.f);
}

SceneObject& InstantiateOrEmpty(const Template& look, SceneObject& parent) {
    return look ? look.Instantiate(&parent) : parent.AddChild(look.name);
}

}  // namespace

SceneObject& UIScrollPage::AddCustomPage() { return *customPages.emplace_back(Content()->AddChild("page")); }

void UIScrollPage::OnCreated() {
    Pager::OnCreated();
    if (useLevelPackage && !FindListener<IScrollLevel>())
        Debugger::Warning("Event Listener must inherit 'IScrollLevel'");
    // A page count that was set before creation is kept.
    if (PageCount() == 0) SetPageCount(designInEditor ? customPages.size() : preparePageCount);
    LayOutPages();
}

SceneObject* UIScrollPage::PageAt(int index) const {
    // The current page is copy 1, so at page 7 index 6 gives copy 0 and index 8 gives copy 2.
    return Pager::PageAt(designInEditor ? index : index - PageIndex() + 1);
}

void UIScrollPage::LayOutPages() {
    if (!Content() || (designPages.empty() && PageCount() == 0)) return;
    if (designInEditor && designPages.empty()) designPages = customPages;
    while (std::ssize(designPages) < (designInEditor ? PageCount() : kCopies)) designPages.emplace_back(MakePage());

    if (designInEditor) return Pager::LayOutPages();
    // Copies keep their order and only their places change: at page 7 they stand at 6, 7 and 8, at
    // page 0 the first stands at -1.
    for (int copy = 0; copy < kCopies; ++copy) PlacePage(*designPages[copy], PageIndex() - 1 + copy);
}

void UIScrollPage::PreparePages() { designInEditor ? Pager::PreparePages() : LayOutPages(); }

SceneObject& UIScrollPage::MakePage() {
    SceneObject& page = InstantiateOrEmpty(pageTemplate, *Content());
    if (useLevelPackage) page.GetOrAdd<PackagePage>().Reset(*this);
    return page;
}

void UIScrollPage::OnPageShown(SceneObject& page, int index) {
    if (auto* listener = FindListener<IScrollPage>()) listener->OnUpdatePage(*this, page, index);
    if (useLevelPackage && !designInEditor) UpdateLevels(page, index);
}

void UIScrollPage::OnPageChanged(SceneObject& page, int index) {
    if (auto* listener = FindListener<IScrollPage>()) listener->OnChangedPage(*this, page, index);
}

void UIScrollPage::UpdateLevels(SceneObject& page, int index) {
    auto* listener = FindListener<IScrollLevel>();
    const auto* package = page.Get<PackagePage>();
    if (!listener || !package) return;
    const int slots = package->packageWidth * package->packageHeight;
    for (int slot = 0; slot < slots; ++slot) {
        SceneObject* level = package->Item(slot);
        if (!level) continue;
        // Starts false for each slot, so a listener that leaves it alone hides the slot.
        bool enable = false;
        // Level numbers run on across pages: with 25 slots, slot 3 of page 2 is level 53.
        listener->OnUpdateLevel(*this, *level, index, index * slots + slot, enable);
        level->SetActive(enable);
    }
}

float UIScrollPage::PageHeight() const {
    const float drawn = Pager::PageHeight();
    // A page that draws nothing itself takes the height of its grid.
    return drawn == 0 && useLevelPackage ? GridSize(*this).y : drawn;
}

void PackagePage::Reset(const UIScrollPage& scrollPage) {
    packageWidth = scrollPage.packageWidth;
    packageHeight = scrollPage.packageHeight;
    const int slots = packageWidth * packageHeight;
    while (std::ssize(levels) < slots) levels.emplace_back(InstantiateOrEmpty(scrollPage.levelTemplate, Object()));

    const Vec2 rightAndDown(1, -1);
    // The centre of the top left slot. A 5 by 5 grid of unit slots without margin or offset starts
    // at (-2, 2), and slot 7, in column 2 of row 1, lands at (0, 1).
    const Vec2 first = scrollPage.packageOffset - rightAndDown * (GridSize(scrollPage) - scrollPage.levelSize) / 2.f;
    const Vec2 pitch = rightAndDown * (scrollPage.levelSize + scrollPage.packageMargin);
    for (int i = 0; i < slots; ++i)
        levels[i]->SetLocalPosition(Vec3(first + pitch * Vec2(i % packageWidth, i / packageWidth), -1));
}

SceneObject* PackagePage::Item(int index) const {
    return index >= 0 && index < std::ssize(levels) ? levels[index].Get() : nullptr;
}

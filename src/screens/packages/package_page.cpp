/*
 * Lays out a column of group cards from a listing of groups and package states, and scrolls it to
 * the package to play. CreateGroupWidgets takes the cards from a pool, while their rows are made
 * by ShowRowsInView for the part of the list near the view. Card positions run downwards from
 * zero, so y is negative where the scroll offset is positive. The order of groupWidgets is that of
 * the listing, which lets one group index serve for both. Subclasses supply the data and may
 * replace the rule for a package's state.
 */
#include "screens/packages/package_page.h"

#include "data/levels/data_container.h"
#include "data/menus/data_helper.h"

namespace {

// From the list's top edge to the origin of a card that is scrolled up to it.
constexpr float kLeadIn = GroupWidget::kHeadRoom + 0.45f;
// From the end of one card's rows to the next card's origin.
constexpr float kGroupGap = GroupWidget::kHeadRoom + GroupWidget::kFootRoom - GroupWidget::btnGapY + 0.7f;
constexpr float kEndRoom = 0.9f;
// Rows are made this far beyond the view's edges.
constexpr float kRowMargin = 2 * GroupWidget::btnGapY;

struct ListPlace {
    int group = 0, row = 0;
};

// The open package furthest down the list. On the hard page any package may be unlocked; on the normal page one that is
// cleared out of turn opens the next again.
ListPlace ScrollTarget(const std::vector<GroupListing>& groups) {
    // Each open package overwrites the one before, so the last wins. With none open the target
    // stays at the first row of the first group.
    ListPlace target;
    for (int group = 0; group < std::ssize(groups); ++group)
        for (int row = 0; row < std::ssize(groups[group].packages); ++row)
            if (groups[group].packages[row].state == EntryState::OPEN) target = {group, row};
    return target;
}

}  // namespace

bool IPackagePage::IsContains(const std::string& groupName) const {
    return std::ranges::count(GetGroupNames(), groupName) > 0;
}

std::vector<GroupListing> IPackagePage::ListGroups() const {
    std::vector<GroupListing> groups;
    // Empty only ahead of the very first package. It is carried over from group to group, so the
    // first package of a group depends on the last one of the group before.
    std::optional<bool> isPreviousCleared;
    for (const std::string& name : GetGroupNames()) {
        auto& group =
            groups.emplace_back(GroupListing{.name = name, .isHard = IsHard(), .isClear = IsClearGroup(name)});
        for (const PackageInfo& info : PackageInfosOf(name)) {
            // The first package has no predecessor and is treated as if a cleared one came before
            // it. It does not go through StateOf, whatever the subclass.
            const auto state =
                isPreviousCleared ? StateOf(info, *isPreviousCleared) : StateInOrder(true, info.isClear());
            group.packages.push_back({info, state});
            // The hidden package is itself still listed, and then both loops end: neither later
            // packages nor later groups appear.
            if (info.isHidden) return groups;
            isPreviousCleared = info.isClear();
        }
    }
    return groups;
}

void IPackagePage::CreateGroupWidgets() {
    // Lets the method be called again without doubling the cards.
    ReleaseGroupWidgets();
    isListing = true;
    const std::vector<GroupListing> groups = ListGroups();
    float y = -kLeadIn;
    for (const GroupListing& group : groups) {
        auto& widget = TakeFromPool<GroupWidget>(groupTemplate, *scrollArea->content, {0, y, -3});
        groupWidgets.emplace_back(widget);
        widget.Init(group);
        y -= widget.GetContentsHeight() + kGroupGap;
    }
    // The loop also leaves a gap after the last card; it is taken back here in favour of the end
    // room. One card of height 5 gives kLeadIn + 5 + 0.9.
    scrollArea->SetContentLength(-y - kGroupGap + kEndRoom);
    const ListPlace target = ScrollTarget(groups);
    // Needs the cards in their places, as OffsetOf reads their positions. For an empty list it
    // finds no card and returns 0.
    scrollArea->SetOffset(OffsetOf(target.group, target.row));
    isListing = false;
    ShowRowsInView();
}

void IPackagePage::ShowRowsInView() {
    // Setting the length or the offset may report a scroll during the layout. Rows made then would
    // belong to a place that the list merely passes, so CreateGroupWidgets calls this again at the
    // end.
    if (isListing) return;
    shownVisibleLength = scrollArea->VisibleLength();
    // Offset 10 and a visible length of 20 give a stretch from -10 to -30, widened by the margin
    // at both ends. Subtracting a card's y below turns it into that card's own coordinates.
    const float top = -scrollArea->Offset() + kRowMargin;
    const float bottom = -scrollArea->Offset() - shownVisibleLength - kRowMargin;
    for (const auto& group : groupWidgets) {
        const float y = group->LocalPosition().y;
        group->ShowRowsWithin(top - y, bottom - y);
    }
}

void IPackagePage::OnLateFrame() {
    // ShowRowsInView stores the length it worked with, so this acts once per change and not in
    // every frame.
    if (scrollArea->VisibleLength() != shownVisibleLength) ShowRowsInView();
}

void IPackagePage::ReleaseGroupWidgets() {
    // A scroll still running would go on moving the list after its cards have gone back to the
    // pool.
    scrolling.Kill();
    ReturnToPool(groupWidgets);
}

GroupWidget* IPackagePage::GroupAt(int groupIndex) const {
    return groupIndex >= 0 && groupIndex < std::ssize(groupWidgets) ? groupWidgets[groupIndex].Get() : nullptr;
}

int IPackagePage::GetGroupIndex(const std::string& groupName) const {
    const auto found =
        std::ranges::find_if(groupWidgets, [&](const auto& group) { return group->Name() == groupName; });
    return found == groupWidgets.end() ? -1 : found - groupWidgets.begin();
}

float IPackagePage::OffsetOf(int groupIndex, int row) const {
    const GroupWidget* group = GroupAt(groupIndex);
    if (!group) return 0;
    // The lead-in is taken off because the first card already lies that far down: its y is
    // -kLeadIn, so a row at -2 within it gives a distance of 2.
    const float distance = -(group->LocalPosition().y + group->GetPackageLocalPosY(row)) - kLeadIn;
    return ScrollOffsetFor(distance, groupIndex == 0, scrollArea->VisibleLength());
}

void IPackagePage::MoveScrollToGroupPos(int groupIndex, bool isAnimation) {
    if (!GroupAt(groupIndex)) return;
    // Ends an earlier scroll even for a jump, or it would pull the list away from its new place.
    scrolling.Kill();
    const float offset = OffsetOf(groupIndex, 0);
    if (!isAnimation) return scrollArea->SetOffset(offset);
    scrolling =
        Tweens::Between(*this, scrollArea->Offset(), offset, 0.5f, [this](float step) { scrollArea->SetOffset(step); });
}

void IPackagePage::PointAtFirstUnclearedPackage() {
    const auto& packages = GetPackages();
    // When all are cleared, this is the end, and the index passed below equals the number of
    // packages, one past the last.
    const auto next = std::ranges::find_if(packages, [](const auto& package) { return !package.record().isClear; });
    for (const auto& group : groupWidgets)
        if (PackageWidget* widget = group->GetPackageWidgetByIndex(next - packages.begin()))
            widget->AnimateJellyTween();
}

void IPackagePage::SetTheme(GameUtility::THEME theme) {
    for (int i = 0; i < std::ssize(groupWidgets); ++i) groupWidgets[i]->SetTheme(theme, i);
}

std::vector<PackageInfo> IPackagePage::PackageInfosOf(const std::string& groupName) const {
    return DataHelper::GetPackageInfos(groupName);
}

bool IPackagePage::IsClearGroup(const std::string& groupName) const { return DataHelper::IsClearGroup(groupName); }

EntryState IPackagePage::StateOf(const PackageInfo& info, bool isPreviousCleared) const {
    return StateInOrder(isPreviousCleared, info.isClear());
}

const std::vector<Data::Package>& PackageScenePage::GetPackages() const { return Root::Data().packages; }
const Data::GroupInfo& PackageScenePage::Groups() const { return Root::Data().groupInfo; }

const std::vector<Data::Package>& HardPackageScenePage::GetPackages() const { return Root::Data().hardPackages; }
const Data::GroupInfo& HardPackageScenePage::Groups() const { return Root::Data().hardGroupInfo; }

// The state of the package before is ignored. A clear counts before the lock flag, so a cleared
// package shows as cleared even if its record says locked.
EntryState HardPackageScenePage::StateOf(const PackageInfo& info, bool) const {
    if (info.isClear()) return EntryState::CLEARED;
    return GetPackages().at(info.idx).record().isLocked ? EntryState::LOCK : EntryState::OPEN;
}

#pragma once

#include "data/levels/level_data.h"
#include "engine/widgets/scroll_area.h"
#include "screens/packages/group_widget.h"

// A scrolling column of group cards. Each kind of package has a subclass that says where its data lies.
class IPackagePage : public Component {
public:
    virtual const std::vector<Data::Package>& GetPackages() const = 0;
    const std::vector<std::string>& GetGroupNames() const { return Groups().names; }
    const std::vector<std::string>& GetClearGroupNames() const { return Groups().clearTitles; }
    bool IsContains(const std::string& groupName) const;

    // And scrolls to the package that is to be played next.
    void CreateGroupWidgets();
    void ReleaseGroupWidgets();
    const std::vector<Handle<GroupWidget>>& GetGroupWidgets() const { return groupWidgets; }
    // Null for a group that is not listed.
    GroupWidget* GroupAt(int groupIndex) const;
    // -1 likewise.
    int GetGroupIndex(const std::string& groupName) const;

    void MoveScrollToGroupPos(int groupIndex, bool isAnimation = false);
    void PointAtFirstUnclearedPackage();
    void SetTheme(GameUtility::THEME theme);
    // Makes the rows that are in view or about to be; called whenever the list moves.
    void ShowRowsInView();

    std::string groupTemplate = "GroupWidget";
    Handle<ScrollArea> scrollArea;

protected:
    virtual const Data::GroupInfo& Groups() const = 0;
    virtual std::vector<PackageInfo> PackageInfosOf(const std::string& groupName) const;
    virtual bool IsClearGroup(const std::string& groupName) const;
    virtual bool IsHard() const { return false; }
    // Of any package but the very first.
    virtual EntryState StateOf(const PackageInfo& info, bool isPreviousCleared) const;

private:
    // Up to the group that holds a hidden package.
    std::vector<GroupListing> ListGroups() const;
    float OffsetOf(int groupIndex, int row) const;
    // The view may grow without the list moving.
    void OnLateFrame() override;

    std::vector<Handle<GroupWidget>> groupWidgets;
    Tween scrolling;
    float shownVisibleLength = 0;
    // While the cards are laid out, the list moves before it reaches its place.
    bool isListing = false;
};

class PackageScenePage final : public IPackagePage {
public:
    const std::vector<Data::Package>& GetPackages() const override;

private:
    const Data::GroupInfo& Groups() const override;
};

// Hard packages open by being bought, in any order.
class HardPackageScenePage final : public IPackagePage {
public:
    const std::vector<Data::Package>& GetPackages() const override;

private:
    const Data::GroupInfo& Groups() const override;
    bool IsHard() const override { return true; }
    EntryState StateOf(const PackageInfo& info, bool isPreviousCleared) const override;
};

/*
 * Collects the packages of a family into groups by their group name and answers menu questions
 * about them. Each family has one Grouping that lasts for the whole run; Groups rebuilds it when
 * its handle to the loaded tree is empty, and Find and Expect go through Groups so that they
 * search the current groups. The clears already shown are kept apart from this, in the save data.
 */
#include "data/menus/data_helper.h"

#include "data/levels/data_container.h"
#include "platform/diagnostics/debugger.h"

namespace {

struct PackageData {
    bool IsClear() const { return data->record().isClear; }
    const std::string& Name() const { return data->name; }
    PackageInfo GetPackageInfo() const { return PackageInfo::Of(*data, index); }

    // Counts within the package's own list, so in the main family a normal and a hard package can
    // share an index.
    int index;
    Handle<const Data::Package> data;
};

struct Group {
    // Add creates a group only together with its first package, so all_of cannot be true for want
    // of packages.
    bool IsClear() const { return std::ranges::all_of(packages, &PackageData::IsClear); }

    std::string name;
    std::vector<PackageData> packages;
};

class Grouping {
public:
    explicit Grouping(PackageFamily family) : family(family) {}

    void Load() {
        const Data::Root& root = Root::Data();
        groups.clear();
        if (family == PackageFamily::Pro) {
            Add(root.proPackages);
        } else {
            // Normal packages go in first, so they come before the hard ones in a group that has
            // both.
            Add(root.packages);
            Add(root.hardPackages);
        }
        groupedTree = root.gameData;
    }

    const std::vector<Group>& Groups() {
        if (!groupedTree) Load();
        return groups;
    }

    const Group* Find(std::string_view name) {
        // Groups may reload, so it must run before groups.end() is read. The pointer returned
        // lasts until the next load.
        const auto found = std::ranges::find(Groups(), name, &Group::name);
        return found == groups.end() ? nullptr : &*found;
    }

    const Group* Expect(std::string_view name) {
        Debugger::Assert(!Groups().empty(), "group data is null");
        const Group* group = Find(name);
        if (!group) Debugger::Assert(false, fmt::format("wrong group name : {}", name));
        return group;
    }

private:
    void Add(const std::vector<Data::Package>& packages) {
        for (int index = 0; index < std::ssize(packages); ++index) {
            const Data::Package& package = packages[index];
            auto group = std::ranges::find(groups, package.group, &Group::name);
            // Group names A, B, A give A the packages 0 and 2 and B package 1, with groups in
            // order of first appearance.
            if (group == groups.end()) group = groups.insert(group, Group{package.group});
            group->packages.push_back({index, package});
        }
    }

    PackageFamily family;
    std::vector<Group> groups;
    // Empties when the tree that the groups point into is replaced.
    Handle<const Data::GameData> groupedTree;
};

Grouping& GroupingOf(PackageFamily family) {
    static Grouping main(PackageFamily::Main), pro(PackageFamily::Pro);
    return family == PackageFamily::Pro ? pro : main;
}

}  // namespace

template <PackageFamily family>
void PackageGroups<family>::LoadGroupData() {
    GroupingOf(family).Load();
}

template <PackageFamily family>
bool PackageGroups<family>::IsClearGroup(std::string_view groupName) {
    const Group* group = GroupingOf(family).Find(groupName);
    return group && group->IsClear();
}

template <PackageFamily family>
bool PackageGroups<family>::IsSavedClearGroup(std::string_view groupName) {
    return Data::Holds(GetSaveData().clearGroups, groupName);
}

template <PackageFamily family>
void PackageGroups<family>::SaveClearGroup(std::string_view groupName) {
    if (Data::Ensure(GetSaveData().clearGroups).Add(std::string(groupName))) StoreSaveData();
}

template <PackageFamily family>
void PackageGroups<family>::MigrationClearGroups() {
    // Replaces the whole list, names of other families included, and leaves it present even when
    // no group is cleared.
    Data::NameFlags& cleared = GetSaveData().clearGroups.emplace();
    for (const Group& group : GroupingOf(family).Groups())
        if (group.IsClear()) cleared.Add(group.name);
    StoreSaveData();
}

template <PackageFamily family>
std::vector<PackageInfo> PackageGroups<family>::GetPackageInfos(std::string_view groupName) {
    std::vector<PackageInfo> infos;
    if (const Group* group = GroupingOf(family).Expect(groupName))
        for (const PackageData& package : group->packages) infos.push_back(package.GetPackageInfo());
    return infos;
}

template <PackageFamily family>
bool PackageGroups<family>::IsFirstPackageAtGroup(std::string_view groupName, std::string_view packageName) {
    const Group* group = GroupingOf(family).Expect(groupName);
    return group && group->packages.front().Name() == packageName;
}

// The members are defined in this file, so each family used elsewhere must be instantiated here.
template class PackageGroups<PackageFamily::Main>;
template class PackageGroups<PackageFamily::Pro>;

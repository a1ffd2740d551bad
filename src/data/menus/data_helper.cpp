#include "data/menus/data_helper.h"

#include "data/levels/data_container.h"
#include "platform/diagnostics/debugger.h"

namespace DataHelper {
namespace {

struct PackageData {
    bool IsClear() const { return data->record().isClear; }
    const std::string& Name() const { return data->name; }
    PackageInfo GetPackageInfo() const { return PackageInfo::Of(*data, index); }

    int index;
    Handle<const Data::Package> data;
};

struct Group {
    bool IsClear() const { return std::ranges::all_of(packages, &PackageData::IsClear); }

    std::string name;
    std::vector<PackageData> packages;
};

std::vector<Group> groups;
// Empties when the tree that the groups point into is replaced.
Handle<const Data::GameData> groupedTree;

const std::vector<Group>& Groups() {
    if (!groupedTree) LoadGroupData();
    return groups;
}

const Group* FindGroup(std::string_view name) {
    const auto found = std::ranges::find(Groups(), name, &Group::name);
    return found == groups.end() ? nullptr : &*found;
}

const Group* ExpectGroup(std::string_view name) {
    Debugger::Assert(!Groups().empty(), "group data is null");
    const Group* group = FindGroup(name);
    if (!group) Debugger::Assert(false, fmt::format("wrong group name : {}", name));
    return group;
}

void AddToGroups(const std::vector<Data::Package>& packages) {
    for (int index = 0; index < std::ssize(packages); ++index) {
        const Data::Package& package = packages[index];
        auto group = std::ranges::find(groups, package.group, &Group::name);
        if (group == groups.end()) group = groups.insert(group, Group{package.group});
        group->packages.push_back({index, package});
    }
}

}  // namespace

void LoadGroupData() {
    const Data::Root& root = Root::Data();
    groups.clear();
    AddToGroups(root.packages);
    AddToGroups(root.hardPackages);
    groupedTree = root.gameData;
}

bool IsClearGroup(std::string_view groupName) {
    const Group* group = FindGroup(groupName);
    return group && group->IsClear();
}

bool IsSavedClearGroup(std::string_view groupName) { return Data::Holds(GetSaveData().clearGroups, groupName); }

void SaveClearGroup(std::string_view groupName) {
    if (Data::Ensure(GetSaveData().clearGroups).Add(std::string(groupName))) StoreSaveData();
}

void MigrationClearGroups() {
    Data::NameFlags& cleared = GetSaveData().clearGroups.emplace();
    for (const Group& group : Groups())
        if (group.IsClear()) cleared.Add(group.name);
    StoreSaveData();
}

std::vector<PackageInfo> GetPackageInfos(std::string_view groupName) {
    std::vector<PackageInfo> infos;
    if (const Group* group = ExpectGroup(groupName))
        for (const PackageData& package : group->packages) infos.push_back(package.GetPackageInfo());
    return infos;
}

bool IsFirstPackageAtGroup(std::string_view groupName, std::string_view packageName) {
    const Group* group = ExpectGroup(groupName);
    return group && group->packages.front().Name() == packageName;
}

}  // namespace DataHelper

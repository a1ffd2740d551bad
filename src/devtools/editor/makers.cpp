/*
 * Keeps working copies of the data set's groups and packages, applies the inspector's edits to
 * them, and writes them to text files. GroupMaker and PackageMaker each hold a normal and a hard
 * list and treat both with the same code. Packages refer to their group by name, so a group edit
 * raises an event that makes PackageMaker update and write its own list. Init must run first,
 * since it fills the copies and sets up that connection.
 */
#include "devtools/editor/makers.h"

#include "data/levels/data_container.h"
#include "devtools/editor/editor_dialog.h"
#include "devtools/editor/editor_files.h"
#include "engine/base/console.h"

using namespace LevelEditor;

namespace {

constexpr int kNewPackageReward = 10;

// With three entries, 0 to 2 pass; an empty list refuses every index. The signed size lets -1 fail
// as a negative number.
bool CheckIndex(const auto& list, int index) {
    const bool exists = index >= 0 && index < std::ssize(list);
    if (!exists) DisplayError("There is no entry " + std::to_string(index));
    return exists;
}

bool WriteList(const char* fileName, const Json& list) {
    const bool isWritten = WriteFile(GetDataPath() + fileName, list);
    if (isWritten) noticed.Raise(std::string("Saved ") + fileName);
    return isWritten;
}

void ReadGroups(GroupMaker::Groups& groups, const Data::GroupInfo& shipped) {
    groups.info = shipped;
    ReadFile(GetDataPath() + groups.fileName, [&](const Json& json) { groups.info = json.get<Data::GroupInfo>(); });
    // Names and titles are matched by position, and only the names are checked against an index.
    // With five names and three titles, two empty titles are added; surplus titles are dropped.
    groups.info.clearTitles.resize(groups.info.names.size());
}

// A package's levels and bonus levels go to files of their own, and the list names those.
void WritePackages(const PackageMaker::Packages& list) {
    // Package "apple" gives apple_package.txt and apple_bonus.txt, and its entry holds those two
    // names in place of the levels. The list is written last: if a level file fails, the old list
    // stays and no entry points to a file that was not written.
    Json entries = Json::array();
    for (const Data::Package& package : list.packages) {
        Json entry = package;
        for (const auto& [member, suffix] : {std::pair{"levels", "_package"}, {"bonuses", "_bonus"}}) {
            const std::string link = package.name + suffix;
            if (!WriteFile(GetDataPath() + link + ".txt", entry[member])) return;
            entry[member] = link;
        }
        entries.push_back(std::move(entry));
    }
    WriteList(list.fileName, entries);
}

// A plain copy would take the player's records along.
template <class T>
T ContentOf(const T& data) {
    return Json(data).get<T>();
}

}  // namespace

void GroupMaker::Init() {
    ReadGroups(normal, Root::Data().groupInfo);
    ReadGroups(hard, Root::Data().hardGroupInfo);
    Console::Info("--- GroupMaker Init Complete !!");
}

// The change is made on a copy and kept only after the write, so a failed write leaves the group
// as it was in memory.
void GroupMaker::EditIn(Groups& groups) {
    if (!CheckIndex(groups.info.names, groups.groupIndex)) return;
    Data::GroupInfo edited = groups.info;
    const std::string oldName = std::exchange(edited.names[groups.groupIndex], groups.name);
    edited.clearTitles[groups.groupIndex] = groups.clearTitle;
    if (!WriteList(groups.fileName, edited)) return;
    groups.info = std::move(edited);
    // Raised even when only the title changed. Both names are then equal, and the packages are
    // written again without a change.
    groups.renamed.Raise(oldName, groups.name);
}

void GroupMaker::AddTo(Groups& groups) {
    Data::GroupInfo longer = groups.info;
    // Both lists grow together, which keeps each title at the index of its name.
    longer.names.push_back(groups.newName);
    longer.clearTitles.push_back(groups.newClearTitle);
    if (WriteList(groups.fileName, longer)) groups.info = std::move(longer);
}

// In list order, so a position in the result is also the pkgIndex of that package.
std::vector<std::string> PackageMaker::Packages::Names() const {
    std::vector<std::string> names;
    for (const Data::Package& package : packages) names.push_back(package.display);
    return names;
}

void PackageMaker::Init() {
    normal.packages = ContentOf(Root::Data().packages);
    hard.packages = ContentOf(Root::Data().hardPackages);
    // Without this, a second Init would subscribe again and one rename would write the packages
    // twice.
    subscriptions.Clear();
    // std::ref is needed because bind_front would otherwise store a copy of the list, and the
    // rename would change that copy.
    subscriptions += GroupMaker::OnChangedGroupName.Subscribe(std::bind_front(OnChangedGroupName, std::ref(normal)));
    subscriptions += GroupMaker::OnChangedHardGroupName.Subscribe(std::bind_front(OnChangedGroupName, std::ref(hard)));
}

// Looks through both lists because the level files are named after the package alone: a normal and
// a hard "apple" would write to the same apple_package.txt.
bool PackageMaker::CheckNewName(const std::string& name) const {
    for (const Packages* list : {&normal, &hard}) {
        if (std::ranges::count(list->packages, name, &Data::Package::name) == 0) continue;
        DisplayError("There is a package \"" + name + "\" already");
        return false;
    }
    return CheckPackageName(name);
}

void PackageMaker::EditIn(Packages& list) {
    if (!CheckIndex(list.packages, list.pkgIndex)) return;
    Data::Package& package = list.packages[list.pkgIndex];
    // An unchanged name skips the check, since the package would find itself and count as a
    // duplicate.
    if (list.edit_name != package.name && !CheckNewName(list.edit_name)) return;
    package.name = list.edit_name;
    package.display = list.edit_display;
    package.isHidden = list.edit_isHidden;
    WritePackages(list);
}

void PackageMaker::Add() {
    const auto& groups = (isHard ? groupMaker->hard : groupMaker->normal).info.names;
    const int group = isHard ? hardGroupIndex : groupIndex;
    // All checks come before the new entry is appended, so a refused package leaves the list
    // untouched.
    if (!CheckIndex(groups, group) || !CheckNewName(pkname)) return;
    // A new package starts with a copy of the data set's first level, so that it is not empty.
    const Data::Level* firstLevel = Root::Data().FindLevel(0, 0);
    if (!firstLevel) return DisplayError("The data set has no level to start a package with");

    Packages& list = isHard ? hard : normal;
    Data::Package& package = list.packages.emplace_back();
    package.name = pkname;
    package.display = display;
    package.group = groups[group];
    package.reward = kNewPackageReward;
    package.isHard = isHard;
    package.isHidden = isHidden;
    package.levels = {ContentOf(*firstLevel)};
    WritePackages(list);
}

// Every package of the old group moves to the new name, and the list is written even when none
// belonged to it.
void PackageMaker::OnChangedGroupName(Packages& list, const std::string& from, const std::string& to) {
    for (Data::Package& package : list.packages)
        if (package.group == from) package.group = to;
    WritePackages(list);
}

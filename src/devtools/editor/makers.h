#pragma once

#include "data/levels/level_data.h"
#include "engine/scene/component.h"

// The editor's two list makers. Each list, normal and hard, carries the inputs from which it is edited and added to.

// Edits the names and clear titles of the package groups.
class GroupMaker final : public Component {
public:
    struct Groups {
        const char* fileName;
        Event<const std::string&, const std::string&>& renamed;
        Data::GroupInfo info;

        int groupIndex = 0;
        std::string name, clearTitle;
        std::string newName, newClearTitle;
    };

    // With the old name and the new one.
    static inline Event<const std::string&, const std::string&> OnChangedGroupName, OnChangedHardGroupName;

    // From the group files; where there is none yet, from the data set.
    void Init();
    void Edit() { EditIn(normal); }
    void Add() { AddTo(normal); }
    void EditHard() { EditIn(hard); }
    void AddToHard() { AddTo(hard); }

    Groups normal{"groupinfo.txt", OnChangedGroupName};
    Groups hard{"hardgroupinfo.txt", OnChangedHardGroupName};

private:
    static void EditIn(Groups& groups);
    static void AddTo(Groups& groups);
};

// Edits the lists of packages, starting from those of the data set. Packages follow the renaming of their group.
class PackageMaker final : public Component {
public:
    struct Packages {
        // As the menus show them.
        std::vector<std::string> Names() const;

        const char* fileName;
        std::vector<Data::Package> packages;

        int pkgIndex = 0;
        std::string edit_name, edit_display;
        bool edit_isHidden = false;
    };

    void Init();
    void Edit() { EditIn(normal); }
    void EditHard() { EditIn(hard); }
    // With the data set's first level as its only one.
    void Add();

    Handle<GroupMaker> groupMaker;
    Packages normal{"packages.txt"};
    Packages hard{"hardpackages.txt"};

    // Of a new package.
    std::string pkname, display;
    bool isHard = false, isHidden = false;
    int groupIndex = 0, hardGroupIndex = 0;

private:
    // A name is also that of the package's level files, so no two packages may share one.
    bool CheckNewName(const std::string& name) const;
    void EditIn(Packages& list);
    static void OnChangedGroupName(Packages& list, const std::string& from, const std::string& to);
};

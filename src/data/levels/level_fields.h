/*
 * Ties each stored type of the level data to one Visit function that hands its members, one by one
 * and in a fixed order, to a callback. The JSON conversions accept a type only when HasFields
 * finds its list, then pass a callback that uses the name and ignores the number. A member whose
 * own type has fields leads back here for that type, so a whole tree is walked from its root.
 */
#pragma once

#include "data/levels/level_data.h"

// The stored fields of every type of the level data, in the order they are written: each one's number in the level
// file, and its name in JSON. The readers and writers of both forms are driven by these tables.
namespace Data {

// Specialised with `static void Visit(auto& object, auto field)`, which calls `field(number, name, member)` for each.
template <class T>
struct Fields;

// The primary template is only declared, so sizeof fails for a type without a specialisation and
// the concept is false. Specialise before the first test of a type, since the answer must not
// change later.
template <class T>
concept HasFields = requires {
    sizeof(Fields<T>);
};

// Shared by each type here that stores a key. The other numbers end at 14, in Root, which leaves
// room to add members below it.
constexpr int kKeyField = 100;

template <>
struct Fields<Location> {
    // With auto& one list serves both ways: the members are const when a const object is written,
    // and can be assigned when one is read.
    static void Visit(auto& location, auto field) {
        field(1, "posX", location.posX);
        field(2, "posY", location.posY);
        field(3, "direction", location.direction);
    }
};

template <>
struct Fields<Keyword> {
    static void Visit(auto& keyword, auto field) {
        field(1, "text", keyword.text);
        field(2, "location", keyword.location);
    }
};

template <>
struct Fields<ObjectInfo> {
    static void Visit(auto& object, auto field) {
        field(1, "type", object.type);
        field(2, "v1", object.v1);
        field(3, "v2", object.v2);
    }
};

template <>
struct Fields<AreaInfo> {
    static void Visit(auto& area, auto field) {
        field(1, "type", area.type);
        field(2, "v1", area.v1);
        field(3, "v2", area.v2);
        field(4, "v3", area.v3);
        field(5, "v4", area.v4);
    }
};

template <>
struct Fields<Level> {
    static void Visit(auto& level, auto field) {
        field(1, "keywords", level.keywords);
        field(2, "hiddenWords", level.hiddenWords);
        field(3, "board", level.board);
        field(4, "size", level.size);
        field(5, "category", level.category);
        field(6, "vocaKeys", level.vocaKeys);
        field(7, "description", level.description);
        field(8, "objectInfos", level.objectInfos);
        field(9, "areaInfos", level.areaInfos);
        field(10, "author", level.author);
        // Visited last, so in ordered JSON the key follows the other members.
        field(kKeyField, "key", level.key);
    }
};

template <>
struct Fields<Package> {
    static void Visit(auto& package, auto field) {
        field(1, "name", package.name);
        field(2, "display", package.display);
        field(3, "group", package.group);
        field(4, "reward", package.reward);
        field(5, "isHard", package.isHard);
        field(6, "isHidden", package.isHidden);
        // Pairs with bonuses by position: entry k says before which level bonus k is listed.
        field(7, "bonusInsertIndex", package.bonusInsertIndex);
        field(8, "levels", package.levels);
        field(9, "bonuses", package.bonuses);
        field(kKeyField, "key", package.key);
    }
};

template <>
struct Fields<GameData> {
    static void Visit(auto& gameData, auto field) { field(kKeyField, "key", gameData.key); }
};

template <>
struct Fields<Category> {
    static void Visit(auto& category, auto field) {
        field(1, "name", category.name);
        field(2, "keywords", category.keywords);
        field(kKeyField, "key", category.key);
    }
};

template <>
struct Fields<GroupInfo> {
    static void Visit(auto& groups, auto field) {
        field(1, "names", groups.names);
        field(2, "clearTitles", groups.clearTitles);
    }
};

template <>
struct Fields<Root> {
    static void Visit(auto& root, auto field) {
        field(1, "gameData", root.gameData);
        field(2, "packages", root.packages);
        field(3, "bonusChallenges", root.bonusChallenges);
        field(4, "holidayMissions", root.holidayMissions);
        field(5, "hardPackages", root.hardPackages);
        field(6, "categories", root.categories);
        field(7, "oddMonthDailyMissions", root.oddMonthDailyMissions);
        field(8, "evenMonthDailyMissions", root.evenMonthDailyMissions);
        field(9, "groupInfo", root.groupInfo);
        field(10, "hardGroupInfo", root.hardGroupInfo);
        field(11, "proPackages", root.proPackages);
        field(12, "proGroupInfo", root.proGroupInfo);
        field(13, "popPackages", root.popPackages);
        field(14, "popGroupInfo", root.popGroupInfo);
    }
};

}  // namespace Data

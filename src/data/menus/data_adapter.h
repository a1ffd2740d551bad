#pragma once

#include <vector>

#include "data/menus/menu_infos.h"

// The menus' view of the level data. A package index out of range fails an assert and gives the empty answer.
class IDataAdapter {
public:
    virtual ~IDataAdapter() = default;

    // Of the classic mode.
    virtual std::string GetPlaySceneName() const = 0;
    virtual PlaySceneParam GetPlaySceneParam(int packIdx, int levelIdx, GameUtility::MODE mode) const = 0;
    // The level after the one cleared last.
    virtual PlaySceneParam GetQuickPlaySceneParam() const = 0;
    virtual PlaySceneParam GetQuickPlayHardSceneParam() const = 0;
    virtual PlaySceneParam GetQuickPlayProSceneParam() const = 0;

    virtual PackageInfo GetPackageInfo(int packIdx) const = 0;
    virtual std::vector<PackageInfo> GetPackageInfos() const = 0;
    // With the bonus levels in their places.
    virtual std::vector<LevelInfo> GetLevelInfos(int packIdx) const = 0;
    virtual std::vector<LevelInfo> GetHardLevelInfos(int packIdx) const = 0;
    virtual std::vector<LevelInfo> GetProLevelInfos(int packIdx) const = 0;
};

class DataAdapter {
public:
    static const IDataAdapter& Data();
};

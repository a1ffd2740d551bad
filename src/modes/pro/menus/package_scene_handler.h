#pragma once

#include "screens/packages/package_list_handler.h"

namespace ProMode {

// "PMPackageScene": the pro packages, on a single page. A full word book is celebrated here, and the day's reward is
// offered.
class PMPackageSceneHandler final : public PackageListHandler {
public:
    void OnEnterScene(const Param& param) override;
    void OnDidEnterScene() override;

private:
    bool IsFirstPackageAtGroup(const std::string& groupName, const std::string& packageName) const override;
    void OnGroupCelebrated(int) override { ShowDailyRewardPopup(); }
    void OnBookCelebrated();

    bool isHWCollectComplete = false;
};

class PMPackageScenePage final : public IPackagePage {
public:
    const std::vector<Data::Package>& GetPackages() const override;

private:
    const Data::GroupInfo& Groups() const override;
    std::vector<PackageInfo> PackageInfosOf(const std::string& groupName) const override;
    bool IsClearGroup(const std::string& groupName) const override;
};

class PMGroupWidget final : public GroupWidget {};

class PMPackageWidget final : public PackageWidget {
    void GoToLevelScene(bool isHard, int packIdx) const override;
};

}  // namespace ProMode

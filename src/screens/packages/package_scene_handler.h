#pragma once

#include "screens/packages/package_list_handler.h"

// "PackageScene": the normal packages, and beside them the hard ones once those are unlocked.
class PackageSceneHandler final : public PackageListHandler {
public:
    void OnEnterScene(const Param& param) override;
    void OnChangedPage(UIScrollPage& pager, SceneObject& page, int pageIndex) override;

    // The pager's own.
    Handle<ScrollArea> scrollArea;
    Handle<SceneObject> nextPageButton, prevPageButton, hardModeGuideButton;

private:
    bool IsFirstPackageAtGroup(const std::string& groupName, const std::string& packageName) const override;
    void OnGroupCelebrated(int nextGroupIndex) override { CurrentPage().MoveScrollToGroupPos(nextGroupIndex); }

    void SetButton(int pageIndex);

    Tween guideSlide;
};

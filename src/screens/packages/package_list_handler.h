#pragma once

#include "data/menus/screen_params.h"
#include "screens/ceremonies/group_clear_animation.h"
#include "screens/ceremonies/hidden_words_collect_animation.h"
#include "screens/menu/list_screen_handler.h"
#include "screens/packages/package_page.h"
#include "ui/paging/ui_scroll_page.h"

// A screen with pages of packages side by side, on which the clear of a group is celebrated.
class PackageListHandler : public ListScreenHandler, public IScrollPage {
public:
    void OnEnterScene(const Param& param) override;
    void OnDidEnterScene() override;
    void OnLeaveScene() override;

    void OnChangedPage(UIScrollPage& scrollPage, SceneObject& page, int pageIndex) override;
    void OnUpdatePage(UIScrollPage&, SceneObject&, int) override {}
    void OnClickPrevPage() { TurnPage(-1); }
    void OnClickNextPage() { TurnPage(1); }

    void SetTheme(GameUtility::THEME theme) override;

    Handle<UIScrollPage> scrollPage;
    std::vector<Handle<IPackagePage>> packagePages;
    Handle<GroupClearAnimation> groupClear;
    Handle<HiddenWordsCollectAnimation> hiddenWordsCollect;

protected:
    void GoBack() override { Scene::ChangeTo("MainScene"); }
    virtual bool IsFirstPackageAtGroup(const std::string& groupName, const std::string& packageName) const = 0;
    // When the ceremony has ended, with the group that comes next.
    virtual void OnGroupCelebrated(int nextGroupIndex) = 0;

    IPackagePage& CurrentPage() const { return *packagePages.at(currentPageIndex); }
    void AnimateGroupClearAnimation(bool withNewCategoryMsg);

    int currentPageIndex = 0;
    bool isGroupClear = false;

private:
    // An arrow that leads past the first or the last page does nothing, not even a sound.
    void TurnPage(int step);
    int PageFor(const PackageSceneParam& entry) const;
    void CreatePages();
    void PrepareGroupClear(const std::string& groupName);
    void ShowRatePopup(const std::string& groupName, const std::string& packageName);

    int clearGroupIndex = -1;
};

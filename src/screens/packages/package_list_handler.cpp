/*
 * Opens a list screen on the page that fits the scene parameter, builds its cards, and after a
 * clear sets off what follows: a group's ceremony or a chain of rating questions. Entering the
 * scene merely prepares the ceremony; it plays once the scene has been entered, from the index and
 * the flag that the preparation left behind. currentPageIndex ties the steps together, as
 * CurrentPage() reads it, and OnChangedPage keeps it in step with the pager.
 */
#include "screens/packages/package_list_handler.h"

#include "data/game_utility.h"
#include "data/levels/data_container.h"
#include "data/stored_day.h"
#include "platform/diagnostics/debugger.h"
#include "screens/popups/notices/yes_or_no_popup_handler.h"

namespace {

constexpr StoredDay kLastRateQuestion{"RATE_POPUP_TIME"};

// Shared by the rating and the feedback popup. A "yes" to either sets the flag that ShowRatePopup
// tests first, so the questions are not queued again.
void OnFollowUpAnswered(const Param& outcome) {
    if (!outcome.IsText("yes")) return;
    GetSaveData().isSureHavingFun = true;
    StoreSaveData();
}

// "close" matches neither answer: no second popup follows and the flag stays as it was, so the
// question can come back on a later day.
void OnHavingFunAnswered(const Param& outcome) {
    if (outcome.IsText("yes")) Scene::QueuePopup("YesOrNoPopup", YesOrNoPopupHandler::TYPE::RATEUS, OnFollowUpAnswered);
    if (outcome.IsText("no"))
        Scene::QueuePopup("YesOrNoPopup", YesOrNoPopupHandler::TYPE::FEEDBACK, OnFollowUpAnswered);
}

}  // namespace

void PackageListHandler::OnEnterScene(const Param& param) {
    const auto entry = param.As<PackageSceneParam>() ? *param.As<PackageSceneParam>() : PackageSceneParam{};
    const bool isPlain = entry.clearType == PackageSceneParam::kNone;
    const bool isPackageClear = entry.clearType == PackageSceneParam::kPackageClear;
    // Whatever clear type is neither kNone nor kPackageClear counts as a group clear.
    isGroupClear = !isPlain && !isPackageClear;

    // Set by hand before the page change, since CurrentPage() below already depends on it.
    currentPageIndex = PageFor(entry);
    scrollPage->ChangePage(currentPageIndex, false);
    ShowHeader();
    groupClear->Init();
    hiddenWordsCollect->Init();
    // The cards must exist before the steps below: they look up the cleared group among them,
    // point at a row and theme them.
    CreatePages();

    if (isGroupClear) PrepareGroupClear(entry.groupName);
    if (!isPlain) CurrentPage().PointAtFirstUnclearedPackage();
    if (isPackageClear) ShowRatePopup(entry.groupName, entry.packageName);
    SetTheme(GameUtility::CurrentTheme());
}

void PackageListHandler::OnDidEnterScene() {
    if (isGroupClear) AnimateGroupClearAnimation(false);
}

void PackageListHandler::OnLeaveScene() {
    for (const auto& page : packagePages) page->ReleaseGroupWidgets();
}

void PackageListHandler::OnChangedPage(UIScrollPage&, SceneObject&, int pageIndex) { currentPageIndex = pageIndex; }

void PackageListHandler::SetTheme(GameUtility::THEME theme) {
    ListScreenHandler::SetTheme(theme);
    for (const auto& page : packagePages) page->SetTheme(theme);
}

void PackageListHandler::TurnPage(int step) {
    const int page = scrollPage->PageIndex() + step;
    if (page < 0 || page >= scrollPage->PageCount()) return;
    PlayTapSound();
    scrollPage->ChangePage(page, true);
}

int PackageListHandler::PageFor(const PackageSceneParam& entry) const {
    // A hard entry opens page 1 if there is one; with a single page it falls back to page 0.
    if (entry.clearType == PackageSceneParam::kNone) return entry.isHard && packagePages.size() > 1 ? 1 : 0;
    for (int index = 0; index < std::ssize(packagePages); ++index)
        if (packagePages[index]->IsContains(entry.groupName)) return index;
    return 0;
}

void PackageListHandler::CreatePages() {
    for (const auto& page : packagePages) page->CreateGroupWidgets();
}

void PackageListHandler::PrepareGroupClear(const std::string& groupName) {
    clearGroupIndex = CurrentPage().GetGroupIndex(groupName);
    // An unknown group clears the flag as well, so that OnDidEnterScene does not start a ceremony
    // for index -1.
    isGroupClear = Debugger::Assert(clearGroupIndex != -1, "groupName is wrong");
    if (!isGroupClear) return;
    // The badge stays hidden until the ceremony, which is handed the animation that shows it.
    CurrentPage().GroupAt(clearGroupIndex)->HideBadge();
    CurrentPage().MoveScrollToGroupPos(clearGroupIndex);
}

void PackageListHandler::AnimateGroupClearAnimation(bool withNewCategoryMsg) {
    GroupWidget* cleared = CurrentPage().GroupAt(clearGroupIndex);
    if (!cleared) return;
    // The title is the rank that the player now rises to.
    const auto& titles = CurrentPage().GetClearGroupNames();
    // With three titles, clearing group 1 gives 2, while clearing group 2 stays at 2. Should there
    // be fewer titles than groups, the card's own name stands in below.
    const int next = clearGroupIndex + 1 < std::ssize(titles) ? clearGroupIndex + 1 : clearGroupIndex;
    const std::string& title = next < std::ssize(titles) ? titles[next] : cleared->Name();

    // The callback keeps a copy of next and looks the card up afresh, because it may run after
    // this method has returned.
    groupClear->Play(title, cleared->ClearBadgePosition(), cleared->GetShowBadgeAnimation(), [=, this] {
        if (GroupWidget* coming = CurrentPage().GroupAt(next); coming && withNewCategoryMsg)
            coming->ShowNewCategoryMessage();
        OnGroupCelebrated(next);
    });
}

void PackageListHandler::ShowRatePopup(const std::string& groupName, const std::string& packageName) {
    if (GetSaveData().isSureHavingFun || groupName == "WORD NEWBIE") return;
    // The day is marked below only when the question is really queued; a clear that fails one of
    // these tests does not use it up.
    if (!IsFirstPackageAtGroup(groupName, packageName) || !kLastRateQuestion.IsDue()) return;
    kLastRateQuestion.SetToday();
    Scene::QueuePopup("YesOrNoPopup", YesOrNoPopupHandler::TYPE::HAVINGFUN, OnHavingFunAnswered);
}

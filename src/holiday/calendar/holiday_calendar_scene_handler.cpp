/*
 * Drives the calendar screen from entry to exit. Each change of month goes through UpdateCalendar,
 * which rebuilds the day cells, selects one and then starts the bonus bar; each change of day goes
 * through SelectCell, which sets up the level buttons again. Bar and video events come in through
 * the subscriptions in whileShown and write to the bonus record or to the buttons. While the bar
 * runs, isLock makes the clicks on months, days, levels, store and back return at once. The date
 * is read once on entry, so the screen keeps its idea of today until it is entered again.
 */
#include "holiday/calendar/holiday_calendar_scene_handler.h"

#include <algorithm>

#include "data/game_utility.h"
#include "data/system_config.h"
#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/time/clock.h"
#include "holiday/calendar/calendar_dates.h"
#include "holiday/missions/mission_days.h"
#include "holiday/missions/reset_daily_mission_helper.h"
#include "holiday/play/mission_params.h"
#include "modules/pool/pooled.h"
#include "platform/diagnostics/debugger.h"
#include "play/session/reward_video.h"
#include "ui/motion/tween_ext.h"

using namespace DailyMissions;

void HolidayCalendarSceneHandler::OnEnterScene(const Param& param) {
    currentDate = Clock::Today();
    coinCounter->Init();
    SetTheme(GameUtility::CurrentTheme());
    // Comes before the first CheckVideoAds, so that a change reported there is heard. No day is
    // selected at that point, which is why the callback tests selectedCell for null.
    Subscribe();
    rewardVideo->CheckVideoAds();

    // Has to run before UpdateCalendar: in a new month it resets level records, day marks and
    // bonus flags, and the cells, buttons and bar read all of these.
    ResetDailyMissionHelper::CheckMonthRange(progressBar->BonusCount());
    const auto* request = param.As<CalendarSceneParam>();
    UpdateCalendar(TargetDate(request ? *request : CalendarSceneParam{}, currentDate));
}

void HolidayCalendarSceneHandler::Subscribe() {
    // Entering again must not double the handlers. A second one on OnGainItem would mark two
    // bonuses for one payment.
    whileShown.Clear();
    whileShown += progressBar->OnGainItem.Subscribe([this](int, const std::string&) { OnProgressBarGainItem(); });

    whileShown += rewardVideo->OnChangeActiveCallback.Subscribe(
        [this](bool isActive) { OnChangeRewardVideoActiveCallback(isActive); });
    whileShown +=
        rewardVideo->OnShowVideoSuccessCallback.Subscribe([this](const Action&) { OnShowVideoSuccessCallback(); });
    // The video is on offer also when none is ready, so that failure needs an answer too.
    whileShown += rewardVideo->OnShowVideoFailCallback.Subscribe([](RewardVideoHandler::FAIL_TYPE type) {
        if (type != RewardVideoHandler::FAIL_TYPE::USER_CANCEL) Scene::ShowPopup("ConnectionErrorPopup");
    });
}

void HolidayCalendarSceneHandler::OnLeaveScene() {
    // The bonuses are paid already; their coins land at once.
    barRun.Kill();
    whileShown.Clear();
    ReleaseAllCalendarCells();
}

void HolidayCalendarSceneHandler::SetTheme(GameUtility::THEME theme) {
    style::ShowTheme(theme == GameUtility::THEME::CHRISTMAS, tm_chr_Objects, tm_nor_Objects);
}

// OnEscape ends here too, so it is just as dead as the button while the bar runs.
void HolidayCalendarSceneHandler::OnClickBack() {
    if (isLock) return;
    PlayTapSound();
    Scene::ChangeTo("MainScene");
}

void HolidayCalendarSceneHandler::OnClickStore() {
    if (!isLock) MenuScreenHandler::OnClickStore();
}

// The month

void HolidayCalendarSceneHandler::OnClickBeforeMonth() {
    if (isLock) return;
    Debugger::Assert(selectedMonth == currentDate.Month(),
                     "before month clicked but selectedMonth is not currentMonth");
    // Asks for the 1st of the month before. In January GetPreviousMonth gives 12, and currentDate
    // goes along as the reference for the full date.
    UpdateCalendar(TargetDate({GetPreviousMonth(currentDate.Month()), START_DAY}, currentDate));
}

void HolidayCalendarSceneHandler::OnClickAfterMonth() {
    if (isLock) return;
    Debugger::Assert(selectedMonth != currentDate.Month(), "after month clicked but selectedMonth is currentMonth");
    // Goes back with today selected, as the target's day is the one that SetCalendarCells selects.
    UpdateCalendar(currentDate);
}

void HolidayCalendarSceneHandler::UpdateCalendar(DateTime target) {
    // Set first, because BonusFlags and RewardDays work on selectedMonth when SetProgressBar runs
    // at the end.
    selectedMonth = target.Month();
    selectedMonthLabel->SetText(target.Format("MMMM"));
    // Just one of the two arrows is shown at a time, which is what the asserts in their click
    // handlers rely on.
    beforeMonthBtn->SetActive(selectedMonth == currentDate.Month());
    afterMonthBtn->SetActive(selectedMonth != currentDate.Month());
    ReleaseAllCalendarCells();
    SetCalendarCells(target);
    SetProgressBar();
}

void HolidayCalendarSceneHandler::SetCalendarCells(DateTime target) {
    // Cells are added in day order from the 1st, so the cell of day 14 is at index 13. SelectCell
    // finds cells by that rule.
    for (int day = START_DAY; day <= DateTime::DaysInMonth(target.Year(), target.Month()); ++day) {
        Console::Info(fmt::format("--- day convert result : {}", day));
        auto& cell = HolidayCalendarCell::Create({target.Year(), target.Month(), day}, currentDate, *calendarRoot);
        const Point place = GridCellOf(cell.Date());
        // Rows grow downwards, hence the minus: column 2 in row 1 lies two gaps to the right of
        // the start and one gap below it.
        cell.SetLocalPosition({cellStartX + cellGapX * place.x, cellStartY - cellGapY * place.y, -0.1f});
        cell.OnClickCalendarCell.Subscribe(*this, [this](HolidayCalendarCell& tapped) { OnClickCalendarCell(tapped); });
        calendarCells.emplace_back(cell);
    }
    // Needs the complete list, since the wanted day may be the last one.
    SelectCell(target.Day());
}

void HolidayCalendarSceneHandler::ReleaseAllCalendarCells() {
    // Cleared before the cells are given up, so that the next SelectCell does not call UnSelect on
    // a cell that is no longer this month's.
    selectedCell = nullptr;
    AbandonAll(calendarCells);
}

// The day

void HolidayCalendarSceneHandler::OnClickCalendarCell(HolidayCalendarCell& cell) {
    if (isLock || selectedCell == &cell) return;
    PlayTapSound();
    SelectCell(cell.Day());
}

void HolidayCalendarSceneHandler::SelectCell(int day) {
    if (selectedCell) selectedCell->UnSelect();
    // A day outside the shown month makes at() throw instead of selecting a wrong cell.
    selectedCell = calendarCells.at(ConvertDayToIndex(day));
    selectedCell->Select();
    SetHolidayLevelButtons();
    SetDayAndDayOfWeekLabel();
    // Asked last, because the callback for a change looks at the selected cell and at the buttons,
    // and both must already belong to the new day.
    rewardVideo->CheckVideoAds();
}

void HolidayCalendarSceneHandler::SetHolidayLevelButtons() {
    Debugger::Assert(!levelButtons.empty(), "levelButtons length 0");
    if (!Debugger::Assert(bool(selectedCell), "selectedCell is null")) return;
    Console::Info(fmt::format("--- selectedCell.Day : {}", selectedCell->Day()));
    // Day 5 starts at index 12, so with three buttons they take levels 12, 13 and 14.
    int levelIdx = ConvertDayToStartLevelIndex(selectedCell->Day());
    // Starting with true keeps the first mission free of the order lock.
    bool isPreviousClear = true, isAnyPulsing = false;
    for (const auto& button : levelButtons) {
        button->Init(*selectedCell, levelIdx++, isRewardActive);
        // If only the first mission is cleared, the second pulses and the third is locked. If only
        // the second is cleared, the first pulses and the third passes the order test as well;
        // then isAnyPulsing keeps it still. The exchange stands last in its condition, so that
        // only a button that really pulses takes the flag.
        if (!isPreviousClear)
            button->Lock();
        else if (!button->IsClear() && button->IsPlayable() && !std::exchange(isAnyPulsing, true))
            button->AnimateScaleUpDown();
        // A stamped day's missions that the level file lacks count as won, as they are shown.
        isPreviousClear = button->IsClear() || (selectedCell->IsClear() && !button->IsPlayable());
    }
}

void HolidayCalendarSceneHandler::SetDayAndDayOfWeekLabel() {
    dayLabel->SetText(std::to_string(selectedCell->Day()));
    dayOfTheWeekLabel->SetText(Strings::ToUpper(selectedCell->Date().Format("ddd")));
    SceneObjectTweenExt::TweenScaleUpDown(*dayInfoRoot, 0.8f, 1.2f);
}

void HolidayCalendarSceneHandler::OnClickLevelButton(HolidayLevelButton& button) {
    if (isLock) return;
    PlayTapSound();
    // The board is made and stored before the scene changes, since the play scene is handed no
    // more than a month and a level index. A button that shows the video offer does not start a
    // level.
    if (!button.CheckAndGenerateBoardAndKeyword() || button.IsVisibleRewardVideo()) return;
    Scene::ChangeTo("HolidayPlayScene", HolidayMode::MissionParam{selectedMonth, button.LevelIndex()});
}

// The month's bonuses

std::vector<bool>& HolidayCalendarSceneHandler::BonusFlags() const {
    std::vector<bool>& flags = Data::Ensure(BonusDoneFlags(selectedMonth));
    // Keeps one flag for each bonus on the bar; flags that are added start as false, meaning
    // unpaid. The vector belongs to the save data, so a caller's change is kept by the next
    // StoreSaveData.
    flags.resize(progressBar->BonusCount());
    return flags;
}

void HolidayCalendarSceneHandler::SetProgressBar() {
    // The bar marks what it is about to pay in a copy. The record follows payment by payment, each in the save of its
    // coins, so that a kill neither loses a bonus nor earns one twice.
    std::vector<bool> flags = BonusFlags();
    StoreSaveData();
    // Also holds selectedMonth in place during the run. OnProgressBarGainItem marks the flags of
    // the selected month, so a switch between two payments would credit the wrong one. Only the
    // completed run lifts the lock.
    isLock = true;
    progressBar->Init(RewardDays(selectedMonth), SystemConfig::DailyMissionRewardDaysRange, flags, coinCounter);
    barRun = Sequence(*this).Wait(1).Append(progressBar->AnimateGainBonus()).OnComplete([this] { isLock = false; });
}

void HolidayCalendarSceneHandler::OnProgressBarGainItem() {
    // They are paid from the lowest up.
    std::vector<bool>& flags = BonusFlags();
    // With the flags true, false, false, the first payment marks index 1 and the next one index 2.
    // When all are marked, nothing changes.
    if (const auto unpaid = std::find(flags.begin(), flags.end(), false); unpaid != flags.end()) *unpaid = true;
    StoreSaveData();
}

// Opening a past day

void HolidayCalendarSceneHandler::OnChangeRewardVideoActiveCallback(bool isActive) {
    // Kept for the buttons that are set up later. The lock is stored per day and not per mission,
    // so asking the first button answers for all of them.
    isRewardActive = isActive;
    // A video would open nothing on a day whose missions the level file lacks.
    const bool isLockedPastDay = selectedCell && selectedCell->DayState() == HolidayCalendarCell::STATE::PAST &&
                                 !selectedCell->IsClear() && levelButtons.front()->GetIsLock() &&
                                 std::ranges::any_of(levelButtons, &HolidayLevelButton::IsPlayable);
    // On any other day the buttons stay as Init left them and only the layer is hidden.
    if (isLockedPastDay)
        for (const auto& button : levelButtons) button->SetActiveRewardVideoButton(true);
    SetActiveRewardVideoUnlockLayer(isLockedPastDay);
}

void HolidayCalendarSceneHandler::OnClickRewardVideoForUnlockPastDay() {
    ShowRewardVideo(*rewardVideo, VideoGuideType::HM_CHANCE);
}

void HolidayCalendarSceneHandler::OnShowVideoSuccessCallback() {
    // Each button records the same day, but each has to switch its own face, so all of them are
    // called.
    for (const auto& button : levelButtons) button->UnlockByRewardVideo();
    SetActiveRewardVideoUnlockLayer(false);
}

void HolidayCalendarSceneHandler::SetActiveRewardVideoUnlockLayer(bool isActive) {
    Console::Info("------------- SetActiveRewardVideoUnlockLayer");
    unlockLayer->SetActive(isActive);
}

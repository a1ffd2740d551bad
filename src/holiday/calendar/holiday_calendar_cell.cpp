/*
 * Shows one date as past, today or still to come, on a cell taken from a pool. Create takes the
 * cell and Init sets all that depends on the date, so nothing of its former day remains. Release
 * drops the click subscribers before the cell goes back.
 */
#include "holiday/calendar/holiday_calendar_cell.h"

#include "holiday/missions/mission_days.h"
#include "holiday/missions/mission_setup.h"
#include "play/effects/play_effect.h"

namespace {

constexpr Color pastColor{0.5725f, 0.9058f, 0.7215f, 1};
constexpr Color todayColor{1, 0.8588f, 0.3568f, 1};
constexpr Color lockedColor{0.5058f, 0.5058f, 0.5058f, 1};
constexpr float kNumberSize = 0.576f, kWordSize = 0.342f;

struct Look {
    Color color;
    const char* chosen;
    const char* check;
};

const Look& LookOf(HolidayCalendarCell::STATE state) {
    // Indexed by the number of the state, so the rows must keep the order PAST, TODAY, LOCKED.
    static constexpr Look looks[] = {
        {pastColor, "hm_calendar_choose", "hm_img_calendar_check_green"},
        {todayColor, "hm_calendar_choose_today", "hm_img_calendar_check_yellow"},
        {lockedColor, "hm_calendar_choose_grey", "hm_img_calendar_check_green"},
    };
    return looks[static_cast<size_t>(state)];
}

}  // namespace

HolidayCalendarCell& HolidayCalendarCell::Create(DateTime date, DateTime today, SceneObject& parent) {
    auto& cell = TakeFromPool<HolidayCalendarCell>(&parent);
    cell.Init(date, today);
    return cell;
}

void HolidayCalendarCell::Init(DateTime shownDate, DateTime today) {
    date = shownDate;
    state = date < today ? STATE::PAST : date == today ? STATE::TODAY : STATE::LOCKED;
    isClear = DailyMissions::IsDayClear(date.Month(), Day());

    // The tick takes the place of the number on a cleared day.
    dateLabel->SetActive(!isClear);
    dateLabel->SetText(IsToday() ? "TODAY" : std::to_string(Day()));
    // The word is longer than a number of two digits, so it is set smaller.
    dateLabel->SetFontSize(IsToday() ? kWordSize : kNumberSize);
    dateLabel->SetColor(LookOf(state).color);
    checkIcon->SetActive(isClear);
    checkIcon->SetSprite(LookOf(state).check);
    // The gift marks a day that is open, not yet cleared and still has missions to play.
    giftIcon->SetActive(!isClear && state != STATE::LOCKED && DailyMissions::HasMissionsToPlay(date.Month(), Day()));
    // A reused cell may still carry the chosen picture of its last day.
    UnSelect();
}

void HolidayCalendarCell::Release() {
    // Otherwise a reused cell would also report its clicks to the subscribers of its former use.
    OnClickCalendarCell.Clear();
    KSRecycler::Release();
}

// The picture depends on the state, so Init must have run for the current date.
void HolidayCalendarCell::Select() { background->SetSprite(LookOf(state).chosen); }

void HolidayCalendarCell::UnSelect() { background->SetSprite("hm_calendar"); }

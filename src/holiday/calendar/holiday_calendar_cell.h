#pragma once

#include "engine/base/event.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/date_time.h"
#include "modules/pool/recycler.h"

// One day of the calendar.
class HolidayCalendarCell final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "HolidayCalendarCell";
    // LOCKED is a day still to come.
    enum class STATE { PAST, TODAY, LOCKED };

    static HolidayCalendarCell& Create(DateTime date, DateTime today, SceneObject& parent);
    void Init(DateTime date, DateTime today);
    void Release() override;

    void Select();
    void UnSelect();
    void OnClickCell() { OnClickCalendarCell.Raise(*this); }

    DateTime Date() const { return date; }
    int Day() const { return date.Day(); }
    // The member of Recycler with this name is the pool's.
    STATE DayState() const { return state; }
    bool IsClear() const { return isClear; }
    bool IsToday() const { return state == STATE::TODAY; }

    Event<HolidayCalendarCell&> OnClickCalendarCell;

    Handle<Sprite> background, checkIcon;
    Handle<Label> dateLabel;
    Handle<SceneObject> giftIcon;

private:
    DateTime date;
    STATE state = STATE::LOCKED;
    bool isClear = false;
};

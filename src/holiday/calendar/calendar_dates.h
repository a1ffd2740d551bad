#pragma once

#include "data/menus/screen_params.h"
#include "engine/time/date_time.h"
#include "modules/kit/point.h"

// The day that the calendar opens on. Only this month and the one before have missions: any other gives today.
DateTime TargetDate(CalendarSceneParam request, DateTime today);

// The date's column and row in its month, whose weeks start on Sunday.
Point GridCellOf(DateTime date);

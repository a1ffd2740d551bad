#pragma once

#include "play/tutorial/tutorial_runner.h"

namespace HolidayMode {

// One page, before the first mission that a player starts, whichever that is.
class TutorialManager final : public TutorialRunner {
public:
    static constexpr LevelRef kAnyMission{.mode = GameUtility::MODE::HOLIDAY_MISSION};
    static constexpr int kPage = 0;

private:
    TutorialSchedule Schedule() const override;
    std::string DoneKey(const LevelRef&) const override { return "Tutorial_HolidayMission"; }
};

}  // namespace HolidayMode

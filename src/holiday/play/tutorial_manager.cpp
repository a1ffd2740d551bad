/*
 * Supplies a script of one phase, which explains the mission on a single page with input locked,
 * and schedules it for the mode of kAnyMission with both other fields open.
 */
#include "holiday/play/tutorial_manager.h"

#include "play/tutorial/tutorial_stage.h"

namespace HolidayMode {
namespace {

TutorialScript TutorialHolidayMission() {
    const auto explain = [](TutorialStage& stage) {
        stage.Tell(TutorialManager::kPage, TutorialStage::Curtain::AtOnce, TutorialStage::Button{"Play!", {0, -4.3f}});
    };
    return {.name = "HolidayMission", .phases = {{.input = INPUT_STATE::LOCK, .show = explain}}};
}

}  // namespace

TutorialSchedule TutorialManager::Schedule() const {
    return {{kAnyMission.mode, ScheduledTutorial::kAny, ScheduledTutorial::kAny, TutorialHolidayMission}};
}

}  // namespace HolidayMode

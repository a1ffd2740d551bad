#include "holiday/calendar/holiday_level_button.h"

#include <fmt/format.h>

#include "data/stored_day.h"
#include "engine/base/console.h"
#include "holiday/missions/mission_days.h"
#include "holiday/missions/mission_setup.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "play/hud/category_plate.h"

using STATE = HolidayCalendarCell::STATE;

void HolidayLevelButton::Init(const HolidayCalendarCell& day, int index, bool isRewardActive) {
    scaleUpDownAni.Kill();
    SetLocalScale(1);
    lockLayerRoot->SetActive(false);

    date = day.Date();
    state = day.DayState();
    levelIdx = index;
    levelData = DailyMissions::FindLevel(date.Month(), levelIdx);
    DailyMissions::CheckAndGenerateCategory(*levelData);
    isClear = levelData->record().isClear;

    const GameUtility::CATEGORY category{levelData->category};
    nameLabel->SetText(CategoryPlate::DisplayName(category));
    categoryIcon->SetSprite(CategoryPlate::IconName(category));
    clearRewardAmount->SetText(std::to_string(DailyMissions::RewardOf(difficulty)));

    if (isClear || day.IsClear()) return Show(Face::Cleared);
    const bool isLock = GetIsLock();
    Console::Info(fmt::format("--------- level Idx : {} / isLock : {} / isReward : {}", levelIdx, BoolText(isLock),
                              BoolText(isRewardActive)));
    if (day.IsToday() || !isLock) return Show(Face::Open);
    Show(Face::Locked);
    OfferVideo(state == STATE::PAST && isRewardActive);
}

void HolidayLevelButton::Show(Face face) {
    checkIcon->SetActive(face == Face::Cleared);
    clearRewardRoot->SetActive(face == Face::Open);
    rewardRoot->SetActive(face == Face::Locked);
    if (face != Face::Locked) collider->SetEnabled(true);
}

void HolidayLevelButton::OfferVideo(bool isOffered) {
    rewardVideoButton->SetActive(isOffered);
    lockIcon->SetActive(!isOffered);
    SetTouchableUnlessCheating(isOffered);
}

void HolidayLevelButton::SetTouchableUnlessCheating(bool isTouchable) {
    if (!Profile::IsEnableCheat()) collider->SetEnabled(isTouchable);
}

void HolidayLevelButton::Lock() {
    lockLayerRoot->SetActive(true);
    collider->SetEnabled(false);
}

void HolidayLevelButton::AnimateScaleUpDown() { scaleUpDownAni = ScaleTo(1.1f, 0.8f).Loops(16, LoopType::Yoyo); }

std::string HolidayLevelButton::UnlockKey() const {
    return fmt::format("HM_IsUnlock_{0}_{1}", date.Month(), date.Day());
}

bool HolidayLevelButton::GetIsLock() const { return StoredDay{UnlockKey().c_str()}.IsDue(); }

void HolidayLevelButton::SetActiveRewardVideoButton(bool isActive) {
    if (state != STATE::LOCKED && rewardRoot->IsActiveSelf()) OfferVideo(isActive);
}

void HolidayLevelButton::UnlockByRewardVideo() {
    StoredDay{UnlockKey().c_str()}.SetToday();
    if (isClear) return;
    Show(Face::Open);
    // The day's missions are still played in order.
    if (lockLayerRoot->IsActiveSelf()) Lock();
}

void HolidayLevelButton::CheckAndGenerateBoardAndKeyword() {
    DailyMissions::CheckAndGenerateBoardAndKeyword(*levelData, difficulty);
}

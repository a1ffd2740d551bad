/*
 * Presents one mission and decides whether it answers to touch. Init looks up the level, has it
 * given a category and picks a face; Lock, SetActiveRewardVideoButton and UnlockByRewardVideo then
 * adjust that state. Init has to come first, and Lock after it, because Init hides the lock layer.
 * All of them switch the same collider, so the last call decides.
 */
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
    // The button is reused from day to day. A pulse stopped halfway would leave it at an odd size,
    // so the scale is reset too.
    scaleUpDownAni.Kill();
    SetLocalScale(1);
    lockLayerRoot->SetActive(false);

    date = day.Date();
    state = day.DayState();
    levelIdx = index;
    levelData = DailyMissions::FindLevel(date.Month(), levelIdx);
    // Must precede CanBePlayed and the reading of level->category, as both depend on the category
    // set here.
    if (levelData) DailyMissions::CheckAndGenerateCategory(*levelData);
    isClear = levelData && levelData->record().isClear;
    isPlayable = levelData && DailyMissions::CanBePlayed(*levelData);

    const GameUtility::CATEGORY category{levelData ? levelData->category : -1};
    nameLabel->SetText(CategoryPlate::DisplayName(category));
    const std::string icon = CategoryPlate::IconName(category);
    categoryIcon->SetSprite(icon);
    categoryIcon->SetActive(!icon.empty());
    clearRewardAmount->SetText(std::to_string(DailyMissions::RewardOf(difficulty)));

    if (!isPlayable && !isClear && !day.IsClear()) return Withhold();
    // The day's mark is enough on its own: a mission whose own record is not clear still shows as
    // won on a marked day.
    if (isClear || day.IsClear()) {
        Show(Face::Cleared);
        // Shown as won, but there is no board to play it again on.
        if (!isPlayable) collider->SetEnabled(false);
        return;
    }
    const bool isLock = GetIsLock();
    Console::Info(fmt::format("--------- level Idx : {} / isLock : {} / isReward : {}", levelIdx, BoolText(isLock),
                              BoolText(isRewardActive)));
    // Today needs no video. A day still to come falls through to the locked face, and OfferVideo
    // then gets false.
    if (day.IsToday() || !isLock) return Show(Face::Open);
    Show(Face::Locked);
    OfferVideo(state == STATE::PAST && isRewardActive);
}

void HolidayLevelButton::Show(Face face) {
    checkIcon->SetActive(face == Face::Cleared);
    clearRewardRoot->SetActive(face == Face::Open);
    rewardRoot->SetActive(face == Face::Locked);
    // For the locked face the caller decides about touch, in OfferVideo or Withhold.
    if (face != Face::Locked) collider->SetEnabled(true);
}

// As a day still to come, whether cheating or not: there is nothing to play.
void HolidayLevelButton::Withhold() {
    Show(Face::Locked);
    rewardVideoButton->SetActive(false);
    lockIcon->SetActive(true);
    collider->SetEnabled(false);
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

// An even number of yoyo loops ends at the scale it began with, the 1 from Init.
void HolidayLevelButton::AnimateScaleUpDown() { scaleUpDownAni = ScaleTo(1.1f, 0.8f).Loops(16, LoopType::Yoyo); }

std::string HolidayLevelButton::UnlockKey() const {
    // Holds no level index, so one video opens all missions of the day: 5 March gives
    // HM_IsUnlock_3_5.
    return fmt::format("HM_IsUnlock_{0}_{1}", date.Month(), date.Day());
}

bool HolidayLevelButton::GetIsLock() const { return StoredDay{UnlockKey().c_str()}.IsDue(); }

void HolidayLevelButton::SetActiveRewardVideoButton(bool isActive) {
    // An active rewardRoot means the locked face, so cleared and open buttons ignore the call.
    if (isPlayable && state != STATE::LOCKED && rewardRoot->IsActiveSelf()) OfferVideo(isActive);
}

void HolidayLevelButton::UnlockByRewardVideo() {
    // Stored before the early return, so the day counts as opened even if this mission is cleared
    // or cannot be played.
    StoredDay{UnlockKey().c_str()}.SetToday();
    if (isClear || !isPlayable) return;
    // This switches the collider on, so a button under the order lock must be locked again
    // afterwards.
    Show(Face::Open);
    // The day's missions are still played in order.
    if (lockLayerRoot->IsActiveSelf()) Lock();
}

bool HolidayLevelButton::CheckAndGenerateBoardAndKeyword() {
    return levelData && DailyMissions::CheckAndGenerateBoardAndKeyword(*levelData, difficulty);
}

#pragma once

#include "data/levels/level_data.h"
#include "engine/widgets/touch_item.h"
#include "holiday/calendar/holiday_calendar_cell.h"

// One of the selected day's missions: cleared, open with its reward, or locked. A video opens a past day until
// midnight.
class HolidayLevelButton final : public Component {
public:
    explicit HolidayLevelButton(GameUtility::DIFFICULTY difficulty) : difficulty(difficulty) {}

    void Init(const HolidayCalendarCell& day, int levelIdx, bool isRewardActive);
    // Until the mission before it is cleared.
    void Lock();
    // It is the one to play next.
    void AnimateScaleUpDown();

    // Whether no video has opened its day today.
    bool GetIsLock() const;
    void SetActiveRewardVideoButton(bool isActive);
    void UnlockByRewardVideo();

    // Before the level is played. False when there is none to play.
    bool CheckAndGenerateBoardAndKeyword();

    int LevelIndex() const { return levelIdx; }
    bool IsClear() const { return isClear; }
    // A level file may lack the mission, or the words to give it a board.
    bool IsPlayable() const { return isPlayable; }
    bool IsVisibleRewardVideo() const { return rewardVideoButton->IsActiveSelf() && rewardRoot->IsActiveSelf(); }

    Handle<Label> nameLabel, clearRewardAmount;
    Handle<Sprite> categoryIcon;
    // One of these three is shown. The last holds the video button and the lock.
    Handle<SceneObject> checkIcon, clearRewardRoot, rewardRoot;
    Handle<SceneObject> rewardVideoButton, lockIcon;
    Handle<SceneObject> lockLayerRoot;
    Handle<TouchItem> collider;

private:
    enum class Face { Cleared, Open, Locked };

    std::string UnlockKey() const;
    void Show(Face face);
    void Withhold();
    void OfferVideo(bool isOffered);
    // The cheat mode may play any day.
    void SetTouchableUnlessCheating(bool isTouchable);

    GameUtility::DIFFICULTY difficulty;
    Handle<Data::Level> levelData;
    DateTime date;
    HolidayCalendarCell::STATE state = HolidayCalendarCell::STATE::LOCKED;
    int levelIdx = 0;
    bool isClear = false;
    bool isPlayable = false;
    Tween scaleUpDownAni;
};

#pragma once

#include <array>
#include <string>

// The game's prices, rewards and limits. Amounts are coins.
namespace SystemConfig {

// Paid when the player holds no such item. PM is the pro mode.
inline constexpr int HintPrice = 100;
inline constexpr int PinwheelPrice = 150;
inline constexpr int PMHintPrice = 100;
inline constexpr int PMWandPrice = 150;
inline constexpr int PMPinwheelPrice = 300;

// For each star letter of a newly found hidden word.
inline constexpr int HiddenWordLetterReward = 5;
inline constexpr int PopHiddenWordLetterReward = 1;
inline constexpr int HiddenWordReward = 10;
inline constexpr int HiddenWordsPopupReward = 30;
// A page of the hidden-words book, and the reward for filling it.
inline constexpr int MaxHiddenWordCount = 100;
inline constexpr int HiddenWordsCollectCompleteReward = 100;

inline constexpr int ExtraWordsMaxGauge = 5;
inline constexpr int ExtraWordsPopupReward = 10;
inline constexpr int BonusWordLetterReward = 1;

// Offered for a video while a package is played for the first time.
inline constexpr int BonusPerThreeLevelReward = 20;
inline constexpr int PackageClearReward = 30;
// For each coin collected in a bonus challenge.
inline constexpr int BonusChallengeRewardUnit = 2;
inline constexpr float ClearCeremonyDuration = 2;

// By GameUtility::DIFFICULTY.
inline constexpr std::array HolidayMissionReward{5, 10, 15};
inline constexpr int DailyMissionBoardWidth = 6;
// The cleared days that fill the calendar's reward bar.
inline constexpr int DailyMissionRewardDaysRange = 28;

// By board size.
inline constexpr std::array<float, 15> LevelQualityValue{0,    0,    0,    0,    0,    0,    2.6f, 2,
                                                         1.4f, 1.4f, 1.4f, 1.8f, 1.6f, 1.6f, 1.6f};
inline constexpr std::array<int, 15> LevelQualityValue2{1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1};

// Empty until the data-set switch is used. Setting it selects the level data for the next reload.
const std::string& DataSet();
void SetDataSet(std::string name);

// Width over height.
float ScreenRatio();
inline bool IsIPAD() { return ScreenRatio() > 0.7f; }
inline bool IsAfterIPhoneXDevice() { return ScreenRatio() < 0.54f; }

// The normal packages whose clear opens these modes.
inline constexpr int kDailyMissionGatePackage = 3;
inline constexpr int kExtremeGatePackage = 7;
bool IsUnlockDailyMission();
bool IsUnlockExtreme();

}  // namespace SystemConfig

// The daily spinner's prizes, odds and angles. Angles are degrees; the slots run clockwise and the wheel turns the
// other way.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace SpinnerRules {

struct Prize {
    // Such as "coin20".
    std::string Name() const;
    // "You earned 20 coins!"
    std::string Announcement() const;
    bool operator==(const Prize&) const = default;

    std::string_view item;
    int count = 0;
};

inline constexpr std::array<Prize, 6> kPrizes{
    {{"coin", 5}, {"coin", 10}, {"coin", 20}, {"coin", 30}, {"coin", 50}, {"hint", 1}}};
// The prize of each slot, as its place in kPrizes.
inline constexpr std::array kSlots{4, 0, 2, 5, 1, 3, 4, 0, 2, 5, 1, 3};
inline constexpr int kSlotCount = kSlots.size();
inline constexpr float kSlotAngle = 360.f / kSlotCount;
// How far clockwise of the first slot the pin stands while the wheel is at angle 0.
inline constexpr float kPinOffset = 30;

// For a roll from 0 to 99. The poorer the player, the better the odds.
int DrawPrize(int walletCoins, int roll);

int SlotUnderPin(float wheelAngle);
// The first slot with that prize, counting backwards from three before the given one.
int TargetSlot(int slotUnderPin, int prize);
// The wheel's angle that brings the slot under the pin.
constexpr float AngleOf(int slot) { return kSlotAngle * slot - kPinOffset; }
// From one angle onward to the other, and a whole turn more.
float TurnsToStop(float fromAngle, float endAngle);

}  // namespace SpinnerRules

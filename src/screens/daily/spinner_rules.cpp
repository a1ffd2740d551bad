/*
 * Holds the arithmetic of the draw and of the stop. DrawPrize picks a row of odds by wallet and
 * then a prize by roll; SlotUnderPin, TargetSlot and TurnsToStop lead from the wheel's angle to
 * the turn that ends on that prize.
 */
#include "screens/daily/spinner_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace SpinnerRules {
namespace {

// The wallets from which the next row of odds holds.
constexpr std::array kRankFloors{24, 126, 500, 750};
// By rank: a roll below a prize's threshold wins it. The last prize takes the rest.
constexpr std::array<int, kPrizes.size() - 1> itemRateList[] = {
    {0, 5, 25, 70, 90}, {5, 20, 35, 70, 90}, {10, 30, 60, 85, 95}, {15, 35, 70, 90, 95}, {15, 50, 80, 90, 95}};

// A prize recurs every six slots, so the match lies 3 to 8 slots back and the turn comes to
// between 465 and 645 degrees.
constexpr int kSkippedSlots = 3;

static_assert(
    [] {
        for (size_t prize = 0; prize < kPrizes.size(); ++prize)
            if (std::ranges::count(kSlots, prize) == 0) return false;
        return true;
    }(),
    "Every prize needs a slot to stop on");

int CountReached(const auto& thresholds, int value) {
    return std::ranges::upper_bound(thresholds, value) - thresholds.begin();
}

int WrapSlot(int slot) { return (slot % kSlotCount + kSlotCount) % kSlotCount; }

}  // namespace

std::string Prize::Name() const { return fmt::format("{}{}", item, count); }

std::string Prize::Announcement() const {
    return fmt::format("You earned {0} {1}!", count, count > 1 ? fmt::format("{0}s", item) : std::string(item));
}

// A value equal to a threshold has reached it: 126 coins pass two floors and take row 2, where a
// roll of 60 passes 10, 30 and 60 and wins prize 3.
int DrawPrize(int walletCoins, int roll) {
    return CountReached(itemRateList[CountReached(kRankFloors, walletCoins)], roll);
}

int SlotUnderPin(float wheelAngle) { return WrapSlot(std::lround((wheelAngle + kPinOffset) / kSlotAngle)); }

int TargetSlot(int slotUnderPin, int prize) {
    for (int back = kSkippedSlots; back < kSkippedSlots + kSlotCount; ++back)
        if (const int slot = WrapSlot(slotUnderPin - back); kSlots[slot] == prize) return slot;
    return slotUnderPin;
}

float TurnsToStop(float fromAngle, float endAngle) {
    // Keeps the sign of the difference: -30 ends up as a turn of 690, 10 as one of 370.
    const float ahead = std::fmod(endAngle - fromAngle, 360.f);
    return ahead + (ahead < 0 ? 720 : 360);
}

}  // namespace SpinnerRules

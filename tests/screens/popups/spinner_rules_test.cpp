/*
 * Checks the daily spinner's rules by trying many inputs: one test counts the prizes drawn at both
 * ends of five coin ranges, the other turns the wheel from many angles to every prize.
 */
#include "screens/daily/spinner_rules.h"

#include <gtest/gtest.h>

using namespace SpinnerRules;

TEST(SpinnerRules, OddsFollowTheWallet) {
    using Percents = std::array<int, kPrizes.size()>;
    const struct {
        int poorest, richest;
        Percents expected;
    } ranks[] = {{0, 23, {0, 5, 20, 45, 20, 10}},
                 {24, 125, {5, 15, 15, 35, 20, 10}},
                 {126, 499, {10, 20, 30, 25, 10, 5}},
                 {500, 749, {15, 20, 35, 20, 5, 5}},
                 {750, 99999, {15, 35, 30, 10, 5, 5}}};
    for (const auto& rank : ranks) {
        for (const int coins : {rank.poorest, rank.richest}) {
            Percents drawn{};
            // Each roll from 0 to 99 comes once, so the counts are percentages.
            for (int roll = 0; roll < 100; ++roll) ++drawn.at(DrawPrize(coins, roll));
            EXPECT_EQ(drawn, rank.expected) << coins;
        }
    }
}

TEST(SpinnerRules, FromAnyAngleTheWheelStopsOnThePrizeWithinItsSecondTurn) {
    // 7.5 is exact in binary, so the angles reach 352.5 without drift.
    for (float angle = 0; angle < 360; angle += 7.5f) {
        for (int prize = 0; prize < std::ssize(kPrizes); ++prize) {
            const float turns = TurnsToStop(angle, AngleOf(TargetSlot(SlotUnderPin(angle), prize)));
            EXPECT_EQ(kSlots.at(SlotUnderPin(angle + turns)), prize) << angle;
            EXPECT_GE(turns, 360);
            EXPECT_LT(turns, 720);
        }
    }
}

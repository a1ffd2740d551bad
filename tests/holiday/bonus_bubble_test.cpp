#include "holiday/calendar/bonus_bubble.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace {

struct Margins {
    float left, right;
};

// From the edges of the bubble's paper to its coins and amount.
Margins MarginsOf(int coins, int rank) {
    const BonusBubble bubble = AddBonusBubble(test::Stage(), {}, rank, coins);
    test::RunFrames();
    Rect paper = Rect::Around(Vec2(bubble.root.Position()), {});
    for (const auto& child : bubble.root.ChildList())
        if (const auto* sprite = child->Get<Sprite>()) paper = paper.Joined(sprite->WorldBounds());
    const Rect contents = bubble.coins.WorldBounds().Joined(bubble.amount.WorldBounds());
    bubble.root.Parent()->SetActive(false);
    return {contents.min.x - paper.min.x, paper.max.x - contents.max.x};
}

TEST(BonusBubble, HoldsAnAmountOfUpToFourDigitsWithTheRoomOfTwoDigits) {
    float least = 1e9f, most = 0;
    // The calendar's bubbles and their piles of coins, and the largest two-digit amount under the largest pile.
    for (const auto& [coins, rank] : {std::pair(20, 0), {30, 1}, {50, 2}, {70, 3}, {99, 4}}) {
        const Margins margins = MarginsOf(coins, rank);
        least = std::min({least, margins.left, margins.right});
        most = std::max({most, margins.left, margins.right});
    }
    ASSERT_GT(least, 0.05f);
    for (const int coins : {100, 720, 1000, 8888}) {
        const Margins margins = MarginsOf(coins, 4);
        EXPECT_GE(margins.left, least - 0.005f) << coins;
        EXPECT_GE(margins.right, least - 0.005f) << coins;
        EXPECT_LE(margins.left, most + 0.005f) << coins;
        EXPECT_LE(margins.right, most + 0.005f) << coins;
    }
}

}  // namespace

#include "holiday/calendar/bonus_bubble.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace {

struct Margins {
    float left, right;
};

// From the edges of the bubble's paper to its coins and amount.
Margins MarginsOf(int coins) {
    const BonusBubble bubble = AddBonusBubble(test::Stage(), {}, 4, coins);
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
    for (const int coins : {20, 30, 50, 70, 99}) {
        const Margins margins = MarginsOf(coins);
        least = std::min({least, margins.left, margins.right});
        most = std::max({most, margins.left, margins.right});
    }
    ASSERT_GT(least, 0.05f);
    for (const int coins : {100, 720, 1000, 8888}) {
        const Margins margins = MarginsOf(coins);
        EXPECT_GE(margins.left, least - 0.005f) << coins;
        EXPECT_GE(margins.right, least - 0.005f) << coins;
        EXPECT_LE(margins.left, most + 0.005f) << coins;
        EXPECT_LE(margins.right, most + 0.005f) << coins;
    }
}

}  // namespace

#include "holiday/calendar/bonus_bubble.h"

#include <fmt/format.h>

#include "style/kit.h"

using namespace style;

namespace {

// The room that two-digit amounts leave on either side.
constexpr float kMargin = 0.1f;
// The pin is 96 x 64 sprite units: a body of the top 52, with corners of 18, over its tip.
constexpr float kPinY = -0.07f;
constexpr float kBodyHeight = 0.65f;
constexpr float kBodyRadius = 0.225f;
constexpr float kBodyY = kPinY + (0.8f - kBodyHeight) / 2;

}  // namespace

BonusBubble AddBonusBubble(SceneObject& parent, Place at, int rank, int coins) {
    SceneObject& root = parent.AddChild("unpaid", at);
    const Sprite& pin = AddSprite(root, "hm_bonus_pin", {0, kPinY});
    SceneObject& row = AddRow(root, {}, 0.03f);
    Sprite& pile = AddIcon(row, fmt::format("coin_{}", std::clamp(rank, 1, 4)), {}, 0.48f);
    Label& amount = AddLabel(row, std::to_string(coins), {}, Heading().Sized(0.38f));

    // A longer amount widens the pin's body, over the pin and under the amount; the tip stays where it points.
    const float width = row.Get<Row>()->Arrange() + 2 * kMargin;
    if (width > pin.Size().x)
        AddPlate(root, {0, kBodyY}, {width, kBodyHeight}, kPaper, kBodyRadius).Object().SetSiblingIndex(1);
    return {root, pile, amount};
}

#include "holiday/calendar/bonus_bubble.h"

#include <fmt/format.h>

#include <algorithm>

#include "style/kit.h"

using namespace style;

namespace {

// About the room that two-digit amounts leave on either side, a little less so that they keep the pin as it is.
constexpr float kMargin = 0.095f;
constexpr float kPinY = -0.07f;
// Of the pin's height, the rounded body on top and the radius of its corners; the tip hangs below the body.
constexpr float kBodyShare = 52 / 64.f;
constexpr float kCornerShare = 18 / 64.f;
// A widened body reaches this far over the tip, to hide the soft lower edge of the pin's own body that the tip's
// picture still holds.
constexpr float kOverTip = 0.02f;

}  // namespace

BonusBubble AddBonusBubble(SceneObject& parent, Place at, int rank, int coins) {
    SceneObject& root = parent.AddChild("unpaid", at);
    Sprite& pin = AddSprite(root, "hm_bonus_pin", {0, kPinY});
    SceneObject& row = AddRow(root, {}, 0.03f);
    Sprite& pile = AddIcon(row, fmt::format("coin_{}", std::clamp(rank, 1, 4)), {}, 0.48f);
    Label& amount = AddLabel(row, std::to_string(coins), {}, Heading().Sized(0.38f));

    // A longer amount gets a wider body, under the amount, and the pin keeps only its tip below it, so that the two
    // meet edge to edge and fade as one.
    const float width = row.Get<Row>()->Arrange() + 2 * kMargin;
    if (width > pin.Size().x) {
        const float height = pin.Size().y, bodyHeight = height * kBodyShare + kOverTip;
        const float bodyY = kPinY + (height - bodyHeight) / 2;
        pin.visiblePart = {{0, 0}, {1, 1 - kBodyShare}};
        AddPlate(root, {0, bodyY}, {width, bodyHeight}, kPaper, height * kCornerShare).Object().SetSiblingIndex(1);
    }
    return {root, pile, amount};
}

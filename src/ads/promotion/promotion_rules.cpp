/*
 * Checks the remote promotion settings and measures the row of icons, two parts that share no
 * state. Parse accepts an order as a whole or not at all: the first bad value ends it.
 */
#include "ads/promotion/promotion_rules.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

std::nullopt_t Reject(const std::string& reason) {
    Debugger::Log(reason);
    return std::nullopt;
}

}  // namespace

std::optional<RemotePromotionOrder> RemotePromotionOrder::Parse(const std::string& order, const std::string& count,
                                                                const std::vector<std::string>& repoNames) {
    // Text that is not a number becomes -1 and so fails the same check as a negative count. Zero
    // and the full number of apps both pass.
    RemotePromotionOrder parsed{.count = Strings::ToInt(count).value_or(-1)};
    if (parsed.count < 0 || parsed.count > std::ssize(repoNames)) return Reject("wrong value - remote_cp_count");

    for (const std::string& part : Strings::Split(Strings::Replace(order, "->", "\n"), '\n')) {
        if (part.empty()) continue;
        const std::string name = Strings::Replace(part, " ", "");
        if (std::ranges::count(parsed.names, name) > 0) return Reject(name + " is duplicated");
        if (std::ranges::count(repoNames, name) == 0) return Reject(name + "_cp doesn't exsit in this game");
        parsed.names.push_back(name);
    }
    return parsed;
}

LineupLayout::LineupLayout(Vec2 canvas, int count)
    : iconSize(0.175f * std::max(canvas.x, canvas.y * standardCamAspect)),
      scrollSensitivity(static_cast<int>(canvas.x * 0.005f)) {
    const bool fits = count <= 4;
    // On a canvas of 640 by 1136 an icon is 112 wide. Four icons leave gaps of (640 - 448) / 5 =
    // 38.4. Five give gaps of (640 - 476) / 5 = 32.8, so the fifth starts at 612 and shows 28, a
    // quarter of itself.
    gap = fits ? (canvas.x - count * iconSize) / (count + 1) : (canvas.x - 4.25f * iconSize) / 5;
    contentWidth = fits ? canvas.x : iconSize * count + gap * (count + 1);
}

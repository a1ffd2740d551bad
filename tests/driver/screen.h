#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

class BoxCollider;

// What a player would see and could touch right now. Points are pixels from the lower left, as input has them.
namespace drive {

struct Control {
    // Object names from the root: "Popups/PausePopup/close".
    std::string path;
    std::vector<std::string> labels;
    // Where a press reaches it.
    Vec2 point;
};

// The game has started, and no screen or popup is coming or going.
bool IsAtRest();
// The name of the popup on top, else of the screen. Empty unless all is at rest and unlocked.
std::string MemberTakingInput();

// Without tags, on one line each. A text counts also while something is drawn over it.
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);

// A point at which a ray cast hits the collider, as near its middle as may be.
std::optional<Vec2> ReachablePoint(const BoxCollider& collider);
// The enabled touch items that a ray cast reaches, in the order of the tree.
std::vector<Control> ReachableControls();
// By label, else by object name or the end of its path, else by label in any case.
std::optional<Control> FindControl(std::string_view target, const std::vector<Control>& controls = ReachableControls());

// Between the pixels of scripts, which count from the top, and those of input. The same both ways.
Vec2 FlipY(Vec2 point);

std::string DescribeScreen();

}  // namespace drive

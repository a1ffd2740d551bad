#pragma once

#include "driver/session.h"
#include "engine/base/math.h"
#include "modules/kit/point.h"

// The letter board of whichever mode is being played.
namespace drive {

// From one point of the window to another.
struct Stroke {
    Vec2 from, to;
};

// Nothing unless a press on the first cell would start a drag right now.
std::optional<Stroke> StrokeBetween(Point from, Point to);
// One for each unfound word that lies on the board and could be dragged right now.
std::vector<Stroke> StrokesOfWords();
int UnfoundWordCount();
// The last word is found and its animations are over: the coming frame is the last before the clear.
bool AwaitsClear();

// Where to tap to turn the rolling area that holds the cell. Nothing unless it would turn right now.
std::optional<Vec2> HubOfAreaAt(Point cell);
// The same for an area that shows an unfound word a wrong letter.
std::optional<Vec2> HubOfScrambledArea();

}  // namespace drive

// Which entries of the package and level lists can be played, and where the lists stand when they open.
#pragma once

#include <span>
#include <vector>

#include "data/menus/menu_infos.h"

enum class EntryState { OPEN, CLEARED, LOCK };

// A package that is played in order. The first of all counts as following a cleared one.
EntryState StateInOrder(bool isPreviousCleared, bool isCleared);
// Levels open one after another, but an unplayed bonus level holds nothing up.
std::vector<EntryState> LevelStates(std::span<const LevelInfo> infos);

// A last row that is not full counts too.
int RowCount(int entries, int columns);
// How far to scroll for something that far down. Near the list's start, the start stays in view.
float ScrollOffsetFor(float distance, bool isNearStart, float visibleLength);

#pragma once

#include <memory>

#include "analytics/actions/action_event_base.h"

// This game's seventeen action events, in the order of their start. A first-day companion comes before the event that
// it follows, and so hears that event's very first change.
std::vector<std::unique_ptr<ActionEventBase>> MakeGameActionEvents();

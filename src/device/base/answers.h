#pragma once

#include "engine/base/guard.h"

// When the device answers: never inside the call.
namespace device {

// At the start of the next frame, whatever the time scale.
void AnswerLater(Action answer);

// Something of the system covers the game for a while. The game hears one pause when the first such excursion begins
// and one resume when the last one ends; frames go on meanwhile.
void BeginExcursion();
void EndExcursion();

// An excursion that shows nothing in the window: a pause on the next frame, and on the one after it the resume and
// then the answer.
void LeaveApp(Action onReturn = {});

}  // namespace device

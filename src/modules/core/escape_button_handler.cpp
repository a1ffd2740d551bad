/*
 * Passes a released Escape key to the last listener in the vector, unless the lock count is above
 * zero. The listeners are borrowed pointers.
 */
#include "modules/core/escape_button_handler.h"

#include "engine/input/input.h"
#include "platform/diagnostics/debugger.h"

void EscapeButtonHandler::PopListener() {
    if (!listeners.empty()) listeners.pop_back();
}

void EscapeButtonHandler::Insert(int i, IEscapeListener& listener) {
    // An index equal to the size is allowed here and puts the listener on top; Remove needs an
    // existing one.
    if (Debugger::Assert(i >= 0 && i <= std::ssize(listeners), "EscapeButtonHandler.Insert index out of range"))
        listeners.insert(listeners.begin() + i, &listener);
}

void EscapeButtonHandler::Remove(int i) {
    if (Debugger::Assert(i >= 0 && i < std::ssize(listeners), "EscapeButtonHandler.Remove index out of range"))
        listeners.erase(listeners.begin() + i);
}

void EscapeButtonHandler::OnFrame() {
    if (lockCount <= 0 && Input::WasReleased(Key::Escape) && !listeners.empty()) listeners.back()->OnEscape();
}

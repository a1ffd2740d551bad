/*
 * Takes a released Escape key for the back key on Android only.
 */
#include "ui/input/input_manager.h"

#include "device/system.h"

bool WasBackKeyReleased() {
    return Input::WasReleased(Key::Escape) && device::System::Get().RunningOn() == device::Runtime::Android;
}

#pragma once

// The reminders that bring a new player back. Nothing is scheduled while the player has them switched off.
namespace GWAlarm {

// Six over the next two weeks.
void RegisterDaysAlarm();
// One on each of the next three days.
void RegisterComebackAlarm();
// At a start: the player has come back by themselves, so today's comeback reminder is cancelled.
void UnRegisterComebackAlarm();
void AllUnRegister();

}  // namespace GWAlarm

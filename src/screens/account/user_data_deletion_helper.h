#pragma once

#include "engine/tasks/task.h"
#include "platform/diagnostics/error_reason.h"

// Deleting the account from the settings: on the server now, and on the device at the next start.
namespace UserDataDeletionHelper {

// Start-up hook, ahead of everything that reads a preference.
void CheckAccountDeletion();

// Runs the dialogue with the scene locked.
void DeleteUserAccount();
// The whole dialogue. After a deletion it quits the game.
Task<> ShowDeleteAccountPopup();
Task<ErrorReason> ProcessDeleteAccount();

}  // namespace UserDataDeletionHelper

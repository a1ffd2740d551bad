#pragma once

#include "engine/tasks/task.h"
#include "platform/diagnostics/error_reason.h"

class ICancelablePopup {
public:
    virtual ~ICancelablePopup() = default;
    virtual void Cancel() = 0;
};

// The popups around deleting the account. Each locks the screen below it.
namespace AccountDeletionHelper {

// Two notices to tick and a word to type. True when the player went through with it.
Task<bool> Show();
// The same popup for every error.
Task<> ShowFailPopup(ErrorReason error);
// The popup and the lock stay after its OK: the caller quits.
Task<> ShowCompleteAndQuitPopup();

// The stack of open popups, which each joins and leaves by itself.
void AddCancelablePopup(ICancelablePopup& popup);
void RemoveCancelablePopup(ICancelablePopup& popup);
void Dispose();
// Cancels the top one.
void ClosePopup();

}  // namespace AccountDeletionHelper

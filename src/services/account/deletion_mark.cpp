#include "services/account/deletion_mark.h"

#include "device/protected_storage.h"
#include "engine/io/prefs.h"

void DeletionMark::Set() const {
    Prefs::SetInt(key, 1);
    Prefs::Save();
}

void DeletionMark::WipeIfSet() const {
    if (Prefs::GetInt(key) == 0) return;
    // The mark goes last, so that an interrupted wipe is done again.
    device::ProtectedStorage::Get().Clear();
    Prefs::DeleteAll();
    Prefs::Save();
}

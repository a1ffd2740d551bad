#pragma once

namespace Prefs {

// Saves, and leaves no trace on the disk of values that were replaced or deleted. It waits for the disk, so it is for
// secrets only. The save that follows DeleteAll does the same by itself.
void SaveAndPurge();

}  // namespace Prefs

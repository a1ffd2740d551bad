#pragma once

#include <string>

// Sorts devices into groups that stay the same from run to run.
namespace Utility::UserUniqueIndex {

// The 16 bytes of the vendor id's digest.
const std::string& HashedVid();
// From 0 to below max; 0 sets no limit.
int GetUniqueIndex(int max);
// The same for any digest.
int IndexOf(std::string_view digest, int max);

}  // namespace Utility::UserUniqueIndex

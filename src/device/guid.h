#pragma once

#include <string>

namespace device {

// From the system's secure source, not from the game's seeded one. Throws std::runtime_error when that fails.
std::string SecureRandomBytes(size_t count);
// 36 lower-case characters with hyphens.
std::string NewGuid();

}  // namespace device

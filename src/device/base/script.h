#pragma once

#include <string>
#include <string_view>

// How tests decide what the device answers. An outcome is a word or a value, so that driver scripts can give it too;
// each interface lists its scripted calls. Safe from any thread.
namespace device::Script {

// For every call from now on.
void Always(std::string call, std::string outcome);
// For one call, after those queued before it and ahead of Always.
void Once(std::string call, std::string outcome);

// What a desktop implementation asks: the scripted outcome, else the usual one.
std::string Outcome(std::string_view call, std::string_view usual = {});
int Number(std::string_view call, int usual);
// Scripted as "yes" or "no".
bool Flag(std::string_view call, bool usual);

}  // namespace device::Script

#pragma once

#include <string>
#include <string_view>

// The stage that the economy, chance and performance logs name.
namespace MarrowbyStage {

// The id of the level run in progress; empty outside one.
inline std::string Session;

// The stored name, and during a run "&" and the session.
std::string StageName();
void SetStageName(std::string_view stageName);

}  // namespace MarrowbyStage

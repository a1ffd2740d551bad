#pragma once

#include <string_view>

namespace IncrementalUpdate {

// Rolls a feature out in stages: a fresh install has it at once, and older ones are spread over that many days from
// their first asking. The id is also the preference key of the start date.
bool IsActive(std::string_view id, int days);

}  // namespace IncrementalUpdate

#pragma once

#include <cstdint>
#include <string_view>

#include "modules/utility/lazy_sequence.h"

namespace VantorModule::Utility::StringExtension {

// djb2 over the text's UTF-16 code units.
uint64_t Hash(std::string_view str);

// The numbers of a query such as "1,3,5-8,10-"; the limits fill in the open ends of ranges. A bad piece is logged
// when the walk reaches it, and skipped.
LazySequence<int> QueryToIndices(std::string_view query, int min = 0, int max = 2147483646);

}  // namespace VantorModule::Utility::StringExtension

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/levels/level_data.h"

// The level file: one Data::Root in the protocol-buffers wire format. Needs no running engine.
namespace DataBuilder {

struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

// Whether zeros, false flags and empty texts are written. Both kinds of file read the same.
enum class Defaults { LeaveOut, Write };

// "Data.Root.MASTER.bin" for the data set "MASTER".
std::string ResourceName(std::string_view dataSet);

// Throws Malformed.
Data::Root Read(std::string_view bytes);
std::string Write(const Data::Root& root, Defaults defaults = Defaults::LeaveOut);

}  // namespace DataBuilder

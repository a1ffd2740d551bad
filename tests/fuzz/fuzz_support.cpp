#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_target.h"
#include "platform/diagnostics/debugger.h"

namespace {

// Millions of inputs would otherwise fill the log with the decoders' complaints.
const bool isQuiet = [] {
    Debugger::SetCurrentLogLevel(LogLevel::Silent);
    return true;
}();

}  // namespace

void fuzz::Fail(std::string_view promise) {
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::fflush(stderr);
    std::abort();
}

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/handle.h"

// The program's log, written to standard error. Safe from any thread.
namespace Console {

enum class Kind { Info, Warning, Error, Assert, Exception };

struct Line {
    Kind kind;
    std::string text;
    std::string stackTrace;
};

void Write(Kind kind, std::string_view text, std::string_view stackTrace = {});
inline void Info(std::string_view text) { Write(Kind::Info, text); }
inline void Warning(std::string_view text) { Write(Kind::Warning, text); }
inline void Error(std::string_view text) { Write(Kind::Error, text); }

// The listener hears every line, on the thread that wrote it. Lines written by a listener are printed but not echoed.
void Echo(Owner owner, std::function<void(const Line&)> listener);

// The caller's stack, one frame a line.
std::string StackTrace();

}  // namespace Console

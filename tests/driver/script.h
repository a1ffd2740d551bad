#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// Splits at blanks. A word that begins with a quote runs to the matching one; within double quotes a backslash escapes.
// A comment runs from a "#" that starts the line or stands alone. Throws std::invalid_argument for an open quote.
std::vector<std::string> SplitWords(std::string_view line);

struct Line {
    // Empty for standard input.
    std::filesystem::path file;
    int number = 0;
    std::string text;
};

// The commands still to run.
struct Script {
    std::optional<Line> Next();
    // Puts the file's lines before all others. Throws std::invalid_argument when it cannot be read.
    void Include(const std::filesystem::path& file);

    std::deque<Line> pending;
    // Whether standard input follows those.
    bool readsInput = false;
    int inputLinesRead = 0;
};

}  // namespace drive

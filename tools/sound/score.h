// The notes of one clip. assets/sound/README.md describes how they are written.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace sound {

// Times are in seconds.
struct Note {
    std::string instrument;
    double hertz;
    double gain;
    double start;
    double length;
};

struct Score {
    std::vector<Note> notes;
    std::optional<double> loopLength;
    double peak = 0.5;
    double room = 0.15;
};

// Throws std::runtime_error, quoting the line that it cannot read.
Score ReadScore(std::istream& text);

}  // namespace sound

/*
 * Reads a score line by line into notes whose times are in seconds. A line sets the tempo, loop,
 * peak or room, or else is a phrase that starts with its instrument. A tempo holds for the lines
 * after it, so their order matters. What the helpers throw is caught for the line at hand and
 * thrown again with that line added.
 */
#include "score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

// Everything is in C major, so the white keys are all there is.
double HertzOf(const std::string& note) {
    // The position in the string is the number of semitones above C, with gaps for the black keys.
    // A is at 9, so A4 gives 440 and C4 about 261.6.
    const auto semitone = std::string_view("C_D_EF_G_A_B").find(note.empty() ? ' ' : note[0]);
    if (note.size() != 2 || semitone == std::string_view::npos || !std::isdigit(note[1]))
        throw std::runtime_error("no note '" + note + "'");
    return 440 * std::exp2(note[1] - '4' + (double(semitone) - 9) / 12);
}

double ReadNumber(std::istream& words) {
    double number = 0;
    if (!(words >> number)) throw std::runtime_error("a number is missing");
    return number;
}

void ReadPhrase(const std::string& instrument, std::istream& words, double beat, std::vector<Note>& notes) {
    const double gain = ReadNumber(words);
    // With a beat of 0.5 seconds, a start of 2 and a step of 1, "C4 . E4+G4" puts C4 at 1 second
    // and the other two at 2. The dot is a rest that takes a step, while a bar line takes no time.
    double start = ReadNumber(words) * beat;
    const double step = ReadNumber(words) * beat;
    for (std::string chord; words >> chord;) {
        if (chord == "|") continue;
        std::istringstream names(chord == "." ? "" : chord);
        for (std::string name; std::getline(names, name, '+');)
            notes.push_back({instrument, HertzOf(name), gain, start, step});
        start += step;
    }
}

}  // namespace

Score ReadScore(std::istream& text) {
    Score score;
    double beat = 1;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word.starts_with('#')) continue;
        try {
            if (word == "tempo")
                beat = 60 / ReadNumber(words);
            else if (word == "loop")
                score.loopLength = ReadNumber(words) * beat;
            else if (word == "peak")
                score.peak = ReadNumber(words);
            else if (word == "room")
                score.room = ReadNumber(words);
            else
                ReadPhrase(word, words, beat, score.notes);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(error.what() + (" in: " + line));
        }
    }
    // Mix divides by the peak, which would be 0 without notes.
    if (score.notes.empty()) throw std::runtime_error("no notes");
    return score;
}

}  // namespace sound

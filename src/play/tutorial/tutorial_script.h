// A tutorial as data: what each phase shows, which buttons it admits and what moves it on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/kit/point.h"

class TutorialStage;

// What the letter board takes while a tutorial runs. The first two take input within the dashed frame: any find then
// leads to the next phase, or the hidden word's find only puts the widgets away.
enum class INPUT_STATE { CHECK_AND_NEXT, CHECK_ONLY, LOCK, FREE };

// The HUD's controls that a tutorial points at, admits or refuses.
enum class TutorialControl { Hint, Pinwheel, Wand, Book };

// What the game reports to a tutorial.
enum class TutorialEvent {
    // Each find is one of these two.
    KeywordFound,
    HiddenWordFound,
    // Letters of a find have set off for the hidden words' slots, and one of them has arrived.
    LettersUncovered,
    LetterLanded,
    // A hidden word has flown into the book.
    HiddenWordCollected,
    // An admitted button is about to do its work.
    HintTapped,
    PinwheelTapped,
    WandTapped,
    BookClosed,
};

struct TutorialReaction {
    TutorialEvent to;
    // By default the next one.
    std::optional<int> phase = {};
    // Stays in the phase, and only stops taking input.
    bool onlyLocks = false;
};

struct TutorialPhase {
    // Without one, the state stays as it was.
    std::optional<INPUT_STATE> input = {};
    // Runs again whenever the window changes its size, so whatever else it does must bear repeating.
    std::function<void(TutorialStage&)> show = {};
    std::vector<TutorialReaction> reactions = {};
    // In place of the script's.
    std::optional<std::vector<TutorialControl>> admits = {};
};

// It is complete when a phase says so, or when the last phase is left.
struct TutorialScript {
    std::string name;
    std::vector<TutorialPhase> phases;
    // What it points at. On a level that lacks any of these the tutorial is skipped.
    std::vector<std::string> words = {};
    std::vector<Point> cells = {};
    std::vector<TutorialControl> admits = {TutorialControl::Pinwheel};
    // The level's clear waits for its end.
    bool holdsLevelClear = false;
    // While the widgets fade, its phase index is already that of the coming phase.
    bool reportsComingPhase = false;
};

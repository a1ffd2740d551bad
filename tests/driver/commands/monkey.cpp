// Random play, to find what no scenario thought of.

#include "device/base/script.h"
#include "driver/board.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/screen.h"
#include "engine/base/random.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"

namespace drive {
namespace {

// Plays at random: it draws a move from a weighted table, makes it, and lets a random number of
// frames pass before the next. Each move takes this struct, which carries the session to act on
// and the one random source, so adding or dropping a draw in a move shifts every choice after it.
// When the game quits, RunMonkey queues the remaining count as a new step and restarts.
struct Monkey {
    // Braces are evaluated from left to right, so x is drawn before y; the arguments of a function
    // call would have no fixed order.
    Vec2 AnyPoint() { return Vec2{random.Range(0, Display::Width()), random.Range(0, Display::Height())}; }

    // The list must not be empty. The result refers into the list, so when that is a temporary the
    // value has to be copied in the same statement, as the callers do.
    template <class T>
    const T& AnyOf(const std::vector<T>& things) {
        return things[random.Range(0, static_cast<int>(things.size()))];
    }

    // Mostly too quick for an animation to end, now and then long enough for any.
    void Hesitate() {
        // Repeating a value raises its odds, here two in five for 30. The draw below excludes its
        // upper bound, hence the + 1: a 5 gives 1 to 5 frames.
        const int longestGap = AnyOf<int>({1, 5, 30, 30, 120});
        session.RunFrames(random.Range(1, longestGap + 1));
    }

    Session& session;
    RandomSource random;
};

void TapAnywhere(Monkey& monkey) { Tap(monkey.session, monkey.AnyPoint()); }

void TapAControl(Monkey& monkey) {
    const auto controls = ReachableControls();
    Tap(monkey.session, controls.empty() ? monkey.AnyPoint() : monkey.AnyOf(controls).point);
}

void SwipeAnywhere(Monkey& monkey) {
    // Two statements fix which point is drawn first.
    const Vec2 from = monkey.AnyPoint();
    const Vec2 to = monkey.AnyPoint();
    Swipe(monkey.session, from, to, monkey.random.Range(1, 15));
}

// Either way round.
void DragAWord(Monkey& monkey) {
    const auto strokes = StrokesOfWords();
    // With a hub on screen, half of these moves tap it instead. Without one the second draw is not
    // made at all.
    if (const auto hub = HubOfScrambledArea(); hub && monkey.random.Range(0, 2) == 0) return Tap(monkey.session, *hub);
    // AnyOf cannot choose from an empty list, so with no word to drag the move becomes a tap.
    if (strokes.empty()) return TapAControl(monkey);
    auto [from, to] = monkey.AnyOf(strokes);
    if (monkey.random.Range(0, 4) == 0) std::swap(from, to);
    Swipe(monkey.session, from, to, monkey.random.Range(1, 15));
}

void PressBack(Monkey& monkey) { PressKey(monkey.session, Key::Escape); }

void LeaveAndComeBack(Monkey& monkey) {
    SetPaused(monkey.session, true);
    // The game may quit while it is being paused, and then there is nothing to resume.
    if (!monkey.session.HasQuit()) SetPaused(monkey.session, false);
}

// The window goes away under a finger that is still on the board, and the release never comes.
void LeaveMidDrag(Monkey& monkey) {
    const auto strokes = StrokesOfWords();
    const auto [from, to] = strokes.empty() ? Stroke{monkey.AnyPoint(), monkey.AnyPoint()} : monkey.AnyOf(strokes);
    Press(monkey.session, from);
    // The finger stops at a whole percentage of the way, from 0 to 100: a draw of 37 gives 0.37.
    MoveTo(monkey.session, glm::mix(from, to, monkey.random.Range(0, 101) / 100.f), monkey.random.Range(1, 10));
    LeaveAndComeBack(monkey);
}

// Hours or months, and now and then backwards.
void ComeBackAnotherDay(Monkey& monkey) {
    SetPaused(monkey.session, true);
    // The clock jumps while the game is paused, so it meets the new date on its return. One day
    // has three chances in eleven, and 0.3 of a day is a little over seven hours.
    Clock::Set(Clock::Now().AddDays(monkey.AnyOf<double>({0.3, 0.5, 1, 1, 1, 2, 9, 31, 200, -1, -40})));
    if (!monkey.session.HasQuit()) SetPaused(monkey.session, false);
}

void ChangeTheAdsLuck(Monkey& monkey) {
    const auto load = monkey.AnyOf<std::string>({"ads.loadBanner", "ads.loadInterstitial", "ads.loadRewarded"});
    // Three of the six entries are "fill". The answer stays until another move changes it, and the
    // two load calls not drawn keep theirs.
    device::Script::Always(load, monkey.AnyOf<std::string>({"fill", "fill", "fill", "nofill", "empty", "3"}));
    device::Script::Always("ads.show", monkey.AnyOf<std::string>({"", "complete", "cancel", "fail", "lost"}));
}

void ChangeTheNetwork(Monkey& monkey) {
    using enum Application::Reachability;
    Application::OverrideReachability(monkey.random.Range(0, 4) == 0 ? None : LocalNetwork);
}

void ResizeTheWindow(Monkey& monkey) { Display::Resize(monkey.AnyOf<int>({412, 540, 540, 720, 1400}), 960); }

void CloseTheWindow(Monkey&) { Application::Quit(); }

// The weights are relative and add up to 625, so DragAWord makes up 48 in 100 moves and
// CloseTheWindow 1 in 625. A new entry lowers the share of all the others.
const struct {
    int weight;
    void (*make)(Monkey&);
} kMoves[] = {{160, TapAControl},     {300, DragAWord},       {40, TapAnywhere},    {60, SwipeAnywhere},
              {30, PressBack},        {10, LeaveAndComeBack}, {4, LeaveMidDrag},    {5, ComeBackAnotherDay},
              {10, ChangeTheAdsLuck}, {3, ChangeTheNetwork},  {2, ResizeTheWindow}, {1, CloseTheWindow}};

void MakeAnyMove(Monkey& monkey) {
    std::vector<void (*)(Monkey&)> lots;
    // Each move gets as many lots as its weight, so an even draw over the lots is a weighted draw
    // over the moves: lots 0 to 159 are TapAControl, 160 to 459 DragAWord.
    for (const auto& move : kMoves) lots.insert(lots.end(), move.weight, move.make);
    monkey.AnyOf(lots)(monkey);
}

// A monkey that finds the way out starts the game again for its remaining moves.
void RunMonkey(Session& session, const Arguments& arguments) {
    // The count is part of the seed, so a run continued with fewer moves gets another sequence
    // even if the source gives the same bits.
    Monkey monkey{session, RandomSource(Random::Source().Bits() + arguments.Count(0))};
    // The count drops before the body runs, so inside it movesLeft already excludes the current
    // move: 2, 1, 0 for three moves.
    for (int movesLeft = arguments.Count(0); movesLeft-- > 0;) {
        MakeAnyMove(monkey);
        monkey.Hesitate();
        if (!session.HasQuit()) continue;
        // Put at the front so that the rest of the monkey's moves come before the script's next
        // step, and queued before the restart so that the new process can go on with it. If the
        // first of 3 moves quits the game, the step reads "monkey 2".
        session.script.pending.push_front(
            {session.line.file, session.line.number, "monkey " + std::to_string(movesLeft)});
        session.Restart();
    }
}

}  // namespace

Commands MonkeyCommands() {
    return {{"monkey N", "N random inputs at random gaps, with pauses, date jumps and failing ads", RunMonkey}};
}

}  // namespace drive

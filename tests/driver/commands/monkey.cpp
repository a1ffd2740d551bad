// Random play, to find what no scenario thought of.

#include "driver/board.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/screen.h"
#include "engine/base/random.h"
#include "engine/loop/application.h"

namespace drive {
namespace {

struct Monkey {
    Vec2 AnyPoint() { return Vec2{random.Range(0, Display::Width()), random.Range(0, Display::Height())}; }

    template <class T>
    const T& AnyOf(const std::vector<T>& things) {
        return things[random.Range(0, static_cast<int>(things.size()))];
    }

    // Mostly too quick for an animation to end, now and then long enough for any.
    void Hesitate() {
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
    const Vec2 from = monkey.AnyPoint();
    const Vec2 to = monkey.AnyPoint();
    Swipe(monkey.session, from, to, monkey.random.Range(1, 15));
}

// Either way round.
void DragAWord(Monkey& monkey) {
    const auto strokes = StrokesOfWords();
    if (const auto hub = HubOfScrambledArea(); hub && monkey.random.Range(0, 2) == 0) return Tap(monkey.session, *hub);
    if (strokes.empty()) return TapAControl(monkey);
    auto [from, to] = monkey.AnyOf(strokes);
    if (monkey.random.Range(0, 4) == 0) std::swap(from, to);
    Swipe(monkey.session, from, to, monkey.random.Range(1, 15));
}

void PressBack(Monkey& monkey) { PressKey(monkey.session, Key::Escape); }

void LeaveAndComeBack(Monkey& monkey) {
    SetPaused(monkey.session, true);
    if (!monkey.session.HasQuit()) SetPaused(monkey.session, false);
}

const struct {
    int weight;
    void (*make)(Monkey&);
} kMoves[] = {{16, TapAControl},  {30, DragAWord}, {4, TapAnywhere},
              {6, SwipeAnywhere}, {3, PressBack},  {1, LeaveAndComeBack}};

void MakeAnyMove(Monkey& monkey) {
    std::vector<void (*)(Monkey&)> lots;
    for (const auto& move : kMoves) lots.insert(lots.end(), move.weight, move.make);
    monkey.AnyOf(lots)(monkey);
}

// A monkey that finds the way out starts the game again for its remaining moves.
void RunMonkey(Session& session, const Arguments& arguments) {
    Monkey monkey{session, RandomSource(Random::Source().Bits() + arguments.Count(0))};
    for (int movesLeft = arguments.Count(0); movesLeft-- > 0;) {
        MakeAnyMove(monkey);
        monkey.Hesitate();
        if (!session.HasQuit()) continue;
        session.script.pending.push_front(
            {session.line.file, session.line.number, "monkey " + std::to_string(movesLeft)});
        session.Restart();
    }
}

}  // namespace

Commands MonkeyCommands() { return {{"monkey N", "N random inputs, at random gaps from one frame up", RunMonkey}}; }

}  // namespace drive

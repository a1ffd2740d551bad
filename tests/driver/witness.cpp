/*
 * Checks that a killed game loses at most about a second of progress. While the game runs, each
 * frame writes the clears and coins to a notes file and the frame's number to the game's own
 * store. After the kill, a new process compares the age of the store and the progress it loads
 * with the end of those notes.
 */
#include "driver/witness.h"

#include <fmt/format.h>

#include "app/director.h"
#include "data/levels/data_container.h"
#include "data/wallet/items.h"
#include "data/wallet/wallet.h"
#include "driver/session.h"
#include "engine/io/prefs.h"

namespace drive {
namespace {

// The store commits all of its changes or none, so this key tells how old the stored state is.
constexpr char kFrameKey[] = "witness.frame";
constexpr int kFramesInASecond = 60;

struct Progress {
    int clearedLevels = 0;
    int64_t coins = 0;
};

Progress CurrentProgress() {
    Progress progress{.coins = Wallet::GetItemCount(ItemId::kCoin)};
    for (const auto* packages : {&Root::Data().packages, &Root::Data().hardPackages, &Root::Data().proPackages})
        for (const Data::Package& package : *packages) progress.clearedLevels += package.GetClearCount();
    return progress;
}

std::vector<Progress> ReadNotes(const std::filesystem::path& file) {
    std::ifstream notes(file);
    std::vector<Progress> frames;
    // Stops at the first pair that cannot be read; a file that is not there gives no frames.
    for (Progress progress; notes >> progress.clearedLevels >> progress.coins;) frames.push_back(progress);
    return frames;
}

}  // namespace

void Witness::NoteFrame() {
    if (!Director::HasStarted()) return;
    const Progress progress = CurrentProgress();
    // The flush at the end of each line hands it to the system, so it outlives the process. The
    // number stored next equals the count of lines so far.
    notes << progress.clearedLevels << ' ' << progress.coins << std::endl;
    Prefs::SetInt(kFrameKey, ++frame);
}

void Witness::ExpectKept(Session& session, const std::filesystem::path& file) {
    const std::vector<Progress> frames = ReadNotes(file);
    // Notes and key are read before the start, because frames that run after it may store new
    // numbers.
    const int storedFrame = Prefs::GetInt(kFrameKey);
    session.Start();
    if (!session.RunUntil(Director::HasStarted, 60)) throw Failure("the game did not start");
    if (std::ssize(frames) <= kFramesInASecond) return;

    // With 600 notes and a stored frame of 570, 30 frames are lost, which is within the second.
    const int lostFrames = std::ssize(frames) - storedFrame;
    if (lostFrames > kFramesInASecond) throw Failure(fmt::format("the store is {} frames behind", lostFrames));

    // One note more than a second has frames, so that the first shows the state before those 60:
    // of 600 notes, the 540th to the last. Clears are held against that oldest note; coins also
    // fall, so they may equal any note in the span.
    const auto lastSecond = std::span(frames).last(kFramesInASecond + 1);
    const Progress now = CurrentProgress();
    if (now.clearedLevels < lastSecond.front().clearedLevels)
        throw Failure(fmt::format("{} of {} clears are left", now.clearedLevels, lastSecond.front().clearedLevels));
    // What was saved during the frame of the kill is newer than any note.
    if (lostFrames > 0 && std::ranges::count(lastSecond, now.coins, &Progress::coins) == 0)
        throw Failure(fmt::format("there are {} coins in place of {}", now.coins, frames.back().coins));
}

}  // namespace drive

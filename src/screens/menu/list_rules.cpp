/*
 * Works out from plain values which entries are open and how far a list scrolls, keeping no state
 * between calls.
 */
#include "screens/menu/list_rules.h"

EntryState StateInOrder(bool isPreviousCleared, bool isCleared) {
    if (!isPreviousCleared) return EntryState::LOCK;
    return isCleared ? EntryState::CLEARED : EntryState::OPEN;
}

std::vector<EntryState> LevelStates(std::span<const LevelInfo> infos) {
    std::vector<EntryState> states;
    bool pass = true;
    for (const LevelInfo& info : infos) {
        states.push_back(StateInOrder(pass, info.isClear));
        // A bonus level passes on only what reached it. Cleared, unplayed bonus, unplayed normal
        // and one more unplayed give CLEARED, OPEN, OPEN, LOCK.
        pass = info.isClear || (pass && info.mode == GameUtility::MODE::BONUS_CHALLENGE);
    }
    return states;
}

int RowCount(int entries, int columns) { return (entries + columns - 1) / columns; }

float ScrollOffsetFor(float distance, bool isNearStart, float visibleLength) {
    return isNearStart ? distance - 0.66f * visibleLength : distance;
}

#pragma once

#include <optional>

// A calendar day in the preference store, as "yyyy/MM/dd": when something that happens once a day happened last.
struct StoredDay {
    // Nothing when it is missing, "NONE" or, with a line in the log, unreadable.
    std::optional<int> DaysSince() const;
    // There is no such day, or it is over.
    bool IsDue() const { return DaysSince().value_or(1) > 0; }
    // And saves the store.
    void SetToday() const;
    // Leaves the saving to what goes with it, such as a reward's credit.
    void MarkToday() const;

    const char* key;
};

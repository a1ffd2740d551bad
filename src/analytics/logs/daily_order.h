#pragma once

// A stored count of something that starts again at 1 on each local day.
struct DailyOrder {
    // Counts one more, saves, and gives its number.
    int Next() const;
    int Current() const;

    const char* countKey;
    const char* dateKey;
};

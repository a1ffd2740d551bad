#pragma once

#include <array>

// What the calendar's reward bar pays, once a month, for that many cleared days.
struct MonthlyBonus {
    int days;
    int coins;
};

inline constexpr std::array<MonthlyBonus, 5> kMonthlyBonuses{{{3, 20}, {7, 30}, {14, 50}, {21, 70}, {28, 100}}};

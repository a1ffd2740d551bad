// What the measured programs measure with, and how they tell the report: one line "NAME VALUE" a figure.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Milliseconds on the clock, and on the processor with all threads added up. A busy machine mostly changes the first.
struct Cost {
    Cost operator-(const Cost& earlier) const { return {clock - earlier.clock, cpu - earlier.cpu}; }

    double clock = 0, cpu = 0;
};

// The clock is the same for all processes; processor time counts from this one's start.
Cost Now();

template <class Work>
Cost CostOf(Work&& work) {
    const Cost before = Now();
    work();
    return Now() - before;
}

// The value that this share of the values does not exceed.
double Percentile(std::vector<double> values, double share);
Cost Percentile(const std::vector<Cost>& costs, double share);
inline Cost Median(const std::vector<Cost>& costs) { return Percentile(costs, 0.5); }

// Resident memory.
double Megabytes();
double PeakMegabytes();

void Tell(const std::string& name, double value);
// As NAME.clock and NAME.cpu.
void Tell(const std::string& name, Cost cost);

}  // namespace bench

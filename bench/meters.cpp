/*
 * Reads the system's clocks and memory counters, reduces series of measurements to one percentile,
 * and prints figures as lines that another program can read back.
 */
#include "meters.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Finds the line that begins with the field and converts its kilobytes, so 20480 kB gives 20.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the system does not tell " + field);
}

}  // namespace

Cost Now() { return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)}; }

// Sorts its own copy and takes the nearest rank: a share of 0.5 of 4 values gives index 2, and
// 0.99 of 400 values gives index 395.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(size_t(share * (values.size() - 1) + 0.5));
}

// Clock and processor time are ranked apart, so the resulting pair may come from two different
// measurements.
Cost Percentile(const std::vector<Cost>& costs, double share) {
    std::vector<double> clock, cpu;
    for (const Cost& cost : costs) {
        clock.push_back(cost.clock);
        cpu.push_back(cost.cpu);
    }
    return {Percentile(clock, share), Percentile(cpu, share)};
}

double Megabytes() { return StatusMegabytes("VmRSS:"); }

double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

void Tell(const std::string& name, double value) { std::printf("%s %f\n", name.c_str(), value); }

void Tell(const std::string& name, Cost cost) {
    Tell(name + ".clock", cost.clock);
    Tell(name + ".cpu", cost.cpu);
}

}  // namespace bench

#pragma once

// Tells when a player seems stuck: long without a press, or many misses in a row.
struct HintProposer {
    static constexpr float kIdleSeconds = 20;
    static constexpr int kToleratedMisses = 4;

    bool IsDue(float idleSeconds = kIdleSeconds) const {
        return InputTermTimer > idleSeconds || continuousFailCount > kToleratedMisses;
    }

    // Seconds since the last press or proposal; the game adds each frame's time and clears it at a press.
    float InputTermTimer = 0;
    int continuousFailCount = 0;
};

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/date_time.h"

// Limits on how often a reward is given: a stored counter and date for each key, and the caller's conditions on them.
class RewardLimit {
public:
    // Changes reach the store only through Save.
    class Core {
    public:
        static constexpr char kNoTime[] = "None";

        explicit Core(std::string key);

        // Every condition that is set holds.
        bool Check() const;
        bool CheckTimeLimit() const;
        bool CheckCountLimit() const;

        void Reset();
        void SetTime(std::string date) { time = std::move(date); }
        // Today, without the time of day.
        void SetTimeNow();
        void SetCount(int value) { count = value; }
        void AddCount(int value) { count += value; }
        void Save() const;

        std::string key;
        int count;
        std::string time;
        // Gets the time since the stored date.
        std::function<bool(TimeSpan)> limitConditionByTime;
        std::function<bool(int)> limitConditionByCount;
    };

    static RewardLimit& Timer();
    static void Register(const std::string& key) { Timer()[key]; }

    // Registers a new key.
    Core& operator[](const std::string& key) { return dict.try_emplace(key, key).first->second; }

private:
    std::map<std::string, Core> dict;
};

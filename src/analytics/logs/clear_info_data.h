#pragma once

#include <optional>
#include <string>
#include <vector>

enum class WinInfo { CANCEL = -1, FAIL = 0, WIN = 1 };

struct ClearMissionInfo {
    std::string Name;
    int Count = 0;
};

using ClearMissions = std::optional<std::vector<ClearMissionInfo>>;

struct ClearInfoDataMain {
    int earnMoveCount = 0;
    int continueCount = 0;
    std::optional<std::string> assetBundleVersion, dynamicDifficulty;
    // Set at the first pause, so that a later run of the game still reports this stage and session.
    std::optional<std::string> stageName;
    std::optional<std::string> narrowness;
    std::vector<std::string> usedItems;
    // The items whose counts are reported, each once.
    std::vector<std::string> inventoryItems;
    std::optional<std::string> failReason;
    std::string customData;
};

struct ClearInfoDataOnStart {
    int previousStar = 0;
    // A first try, which has no previous star.
    bool IsLastLv = false;
    int givenMove = 0;
    ClearMissions startMissionInfo;
    // In game time.
    float playStart = 0;
};

struct ClearInfoDataOnFinish {
    WinInfo winInfo = WinInfo::FAIL;
    int currentStar = 0;
    int leftMove = 0;
    ClearMissions finishMissionInfos;
    int endScore = 0;
    float playEnd = 0;
};

// One run of a level, and the "Clearinfo" event that tells of it.
struct ClearInfoData {
    // "name_before_after" for each mission, joined by "/"; empty unless the two lists match.
    static std::string MakeMissionInfo(const ClearMissions& prev, const ClearMissions& cur);

    std::string StageName() const;
    std::string Narrowness() const { return Main.narrowness.value_or(""); }
    double PlayTime() const;
    int ClearState() const;
    // "previous_current".
    std::string StarInfo() const;
    int ScoreInfo() const { return OnFinish ? OnFinish->endScore : 0; }
    // "given_earned_used_left".
    std::string MoveInfo() const;

    // Item lists too long for one value follow in events of their own.
    void SendLog() const;

    ClearInfoDataMain Main;
    std::optional<ClearInfoDataOnStart> OnStart;
    std::optional<ClearInfoDataOnFinish> OnFinish;
};

#pragma once

#include <limits>

#include "analytics/core/event_router.h"
#include "platform/application_events.h"

// The events that the platform itself reports: sessions, stages, items, account deletion and consent, and the user
// properties that identify the device and the build. For the main thread.
class AnalyticsManager final : public IApplicationEventListener {
public:
    struct ItemMovement {
        std::string item;
        int count, total;
        std::string_view where;
        float unitPrice;
    };

    static AnalyticsManager& Instance();
    // Start-up hook, before the first scene.
    static void BindEvents();

    static bool LogItem(std::string_view currencyEvent, std::string_view itemEvent, const ItemMovement& movement);
    static bool LogAccountDelete(const std::string& outcome, std::string_view detail);

    bool StartStageEvent(const std::string& stage, int level);
    bool EndStageEvent(bool isCleared, int level);

    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    bool OpenStage(const std::string& stage, int level);

    float startTime = 0;
    bool loggingStageEvent = false;
    int lastPlayedLevel = std::numeric_limits<int>::max();
    bool isApplicationPaused = false;
};

#pragma once

#include "ads/units/ad_units.h"
#include "engine/tasks/task.h"
#include "platform/application_events.h"

// Ends a video whose close report does not follow the game's return to the foreground.
class AdManagerVideoClosedCallbackSafeResolver final : public IApplicationEventListener {
public:
    static constexpr std::string_view CLASS_NAME = "AdManagerVideoClosedCallbackSafeResolver";

    // The callback hears `result` that many seconds after the next resume, unless SetResolved comes first.
    static void SetCallback(Video::CloseCallback callback, Video::Result result, float delay);
    static void SetResolved();

    void OnPauseChanged(bool paused) override;

private:
    void Register();
    void UnRegister();
    Routine Resolve();

    Video::CloseCallback cachedCallback;
    bool registered = false;
    float delay = 2;
    Video::Result result = Video::Result::COMPLETE_SHOW;
    Scope waiting;
};

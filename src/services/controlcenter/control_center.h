#pragma once

#include <optional>
#include <vector>

#include "engine/io/http.h"
#include "services/controlcenter/control_center_message.h"

// The publisher's server that knows each device: it sets the user level and sends messages with gifts. It is asked at
// the end of the platform's start-up and at every return to the game. Push messages are shown like its own.
namespace ControlCenter {

struct Data {
    std::string protocolVer;
    int userLv = 0;
    std::vector<Msg> message;
};

// When set, it gets every message in place of the alert.
inline std::function<void(const Msg&)> OnMessageArrived;

// Start-up hook. Also reads the launch link, by which a super user may set their level.
void BeforeSceneLoad();

// One refresh, unless another is under way.
Task<> GetControlCenterInfo();
Http::Fields CreateRequestParam();
// With only the messages that are still to be shown.
std::optional<Data> ParseControlCenterInfo(const std::string& json);

}  // namespace ControlCenter

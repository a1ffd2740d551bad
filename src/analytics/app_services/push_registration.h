#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"

namespace device {
struct PushMessage;
}

struct PushMessageArgs {
    std::string NotificationTitle, NotificationBody;
    std::map<std::string, std::string> Data;
};

// The backend's push tokens and messages. The events are raised on the main thread.
namespace AppServicesInitializer {

inline Event<const std::string&> OnTokenReceived;
inline Event<const PushMessageArgs&> OnMessageReceived;
// The last one that the SDK announced by itself.
const std::string& DeviceToken();

// False on a store that has no push service.
bool RegisterMessagingTokenReceive();
// Asks for the token and reports it, unless that was done today.
void SendDeviceTokenDaily();

// What the SDK calls, on any thread.
void OnPushTokenReceived(const std::string& token);
void OnPushMessageReceived(const device::PushMessage& message);

}  // namespace AppServicesInitializer

#pragma once

#include <map>
#include <optional>
#include <string>

namespace device {

// The publisher's plug-in class com.kestrova.LocalNotification. The desktop keeps the schedule in the data folder,
// and shows nothing. Scripted call: "notifications.regist" (yes, no).
class LocalNotification {
public:
    struct Scheduled {
        std::string title, message, date;
    };

    static LocalNotification& instance();
    virtual ~LocalNotification() = default;

    // The date is local time, as "MM/dd/yyyy HH:mm:ss". Replaces what had that index.
    virtual bool registNotification(const std::string& message, const std::string& title, const std::string& date,
                                    bool isSoundEnabled, int index, bool bigText,
                                    const std::optional<std::string>& pictureName,
                                    const std::optional<std::string>& background) = 0;
    // False when nothing has that index.
    virtual bool unregistNotification(int index) = 0;

    // By index.
    virtual std::map<int, Scheduled> Schedule() = 0;
};

}  // namespace device

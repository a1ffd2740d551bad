#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

enum class Runtime { Android, IOS, OSX, Windows, Linux };

struct Locale {
    // From a name such as "pt_BR.UTF-8". "C" and the like give US English.
    static Locale Parse(std::string_view name);

    // "en-US", or only the language.
    std::string CultureName() const;

    // Two lower-case letters, and two capitals or nothing.
    std::string language = "en";
    std::string country = "US";
};

struct DisplayMetrics {
    int widthPixels = 0, heightPixels = 0;
    float xdpi = 0, ydpi = 0;
};

// Something that another app is asked to send.
struct ShareIntent {
    std::string type, subject, title, text;
    // The link of an attached file.
    std::optional<std::string> stream;
};

// Hears the system ask the app to use less memory, on any thread. `pss` is the megabytes in use.
class MemoryListener {
public:
    virtual ~MemoryListener() = default;
    virtual void onTrimMemory(int level, const std::string& pss) = 0;
};

// The phone's operating system.
// Scripted calls: "system.runtime" (android, ios, osx, windows, linux), "system.locale" (de_DE),
// "system.advertisingId" (an id, or "error"), "system.apiLevel", "system.cameras", "system.dpi",
// "system.memory" (megabytes), "system.secure.NAME", "system.feature.NAME" (yes, no), "system.trimMemory" (a level, for
// a new listener).
class System {
public:
    static System& Get();
    virtual ~System() = default;

    // These two are safe from any thread.
    virtual Runtime RunningOn() = 0;
    virtual Locale DefaultLocale() = 0;

    virtual int ApiLevel() = 0;
    virtual std::string OperatingSystem() = 0;
    virtual std::string Model() = 0;
    // Scripted as "system.graphics".
    virtual std::string GraphicsDeviceName() = 0;
    virtual int MemoryMegabytes() = 0;
    virtual int NumberOfCameras() = 0;
    virtual bool HasSystemFeature(const std::string& feature) = 0;
    virtual DisplayMetrics Metrics() = 0;

    // From the store's service. Throws std::runtime_error when that cannot be reached.
    virtual std::string AdvertisingId() = 0;
    // Empty when it is not set.
    virtual std::string SecureSetting(const std::string& name) = 0;

    virtual bool CanOpenLink(const std::string& url) = 0;
    // Opens a link in whatever app takes it, which leaves this one.
    virtual void OpenLink(const std::string& url) = 0;
    virtual void StartActivity(const ShareIntent& intent) = 0;
    // The listener must last for the run.
    virtual void SetListener(MemoryListener& listener) = 0;
};

}  // namespace device

#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace device {

// The backend SDK itself and its analytics; its other services have headers beside this one. The game calls them only
// through AppServicesInitializer, which knows when they may be used. On the desktop nothing leaves the machine.
// Scripted call: "appServices.check" (available, unavailable, error, invalid-operation, throw).
class AppServices {
public:
    struct Check {
        enum class Status { Available, Unavailable, Error, InvalidOperation };

        Status status = Status::Available;
        std::string error;
    };

    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    static AppServices& Get();
    virtual ~AppServices() = default;

    // Throws std::runtime_error when the check cannot be started.
    virtual void CheckAndFixDependencies(std::function<void(const Check&)> done) = 0;
    virtual void CreateDefaultApp() = 0;
    virtual void DisposeDefaultApp() = 0;

    // The rest is safe from any thread.
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    // In the journal a text is "name=text" and a number "name#3".
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
};

}  // namespace device

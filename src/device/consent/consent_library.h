#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace device {

// What went wrong, if anything.
using ConsentError = std::optional<std::string>;

// It records the choice in the default shared preferences.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(ConsentError)> onDismissed) = 0;
};

// The consent-management library that comes with the ads SDK. The desktop's requires a choice in the consent countries,
// in a system window named "ConsentForm" with the buttons "accept" and "decline".
// Scripted calls: "consent.update", ".load" and ".show" (error), and "consent.isObtained" (yes, no).
class ConsentLibrary {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    struct Parameters {
        bool isUnderAgeOfConsent = false;
    };

    static ConsentLibrary& Get();
    virtual ~ConsentLibrary() = default;

    virtual void Update(Parameters parameters, std::function<void(ConsentError)> onUpdated) = 0;
    // Unknown until an update has succeeded.
    virtual Status CurrentStatus() = 0;
    virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) = 0;
};

}  // namespace device

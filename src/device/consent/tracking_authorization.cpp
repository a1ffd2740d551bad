/*
 * Puts the tracking question to the player as an alert and keeps the answer as a number in the
 * preference file "tracking". A request asks only while the status is undetermined and otherwise
 * repeats the stored one; both ways end in the answered event.
 */
#include "device/consent/tracking_authorization.h"

#include "device/alert.h"
#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/consent/shared_preferences.h"

namespace device {
namespace {

constexpr char kFile[] = "tracking", kStatusKey[] = "status", kAllow[] = "Allow";

class DesktopTrackingAuthorization final : public TrackingAuthorization {
public:
    std::string SystemVersion() override { return Script::Outcome("tracking.systemVersion", "17.0"); }

    Status CurrentStatus() override {
        const int stored = SharedPreferences(kFile).Get(kStatusKey, 0);
        // The file may hold any number, and NameOf indexes an array with the status: -1 becomes 0.
        return static_cast<Status>(std::clamp(stored, 0, static_cast<int>(Status::AUTHORIZED)));
    }

    void Request() override {
        Journal::Record("tracking.request");
        if (CurrentStatus() != Status::NOT_DETERMINED) return AnswerLater([this] { answered.Raise(CurrentStatus()); });
        const Alert question{"Allow tracking?", "This lets ads match your interests across other apps and websites.",
                             kAllow, "Don't allow"};
        question.Show([this](const std::optional<std::string>& label) {
            // An alert closed without a button leaves the status undetermined, so the next request
            // asks again.
            const Status status = !label            ? Status::NOT_DETERMINED
                                  : label == kAllow ? Status::AUTHORIZED
                                                    : Status::DENIED;
            // Stored before the event, so that a listener that reads CurrentStatus gets the new
            // answer.
            SharedPreferences(kFile).Put({{kStatusKey, static_cast<int>(status)}});
            answered.Raise(status);
        });
    }
};

}  // namespace

std::string_view TrackingAuthorization::NameOf(Status status) {
    // In the order of the enum, whose values are the indices.
    constexpr std::string_view kNames[] = {"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};
    return kNames[static_cast<int>(status)];
}

TrackingAuthorization& TrackingAuthorization::Get() {
    static DesktopTrackingAuthorization authorization;
    return authorization;
}

}  // namespace device

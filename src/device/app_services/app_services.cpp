/*
 * Plays the backend SDK on the desktop by writing its calls to the journal. Only the dependency
 * check has a result: its outcome comes from the script, is turned into a Check and reaches the
 * caller through AnswerLater, so never inside the call. The object keeps no state, so nothing here
 * enforces that the app is created before the analytics are used.
 */
#include "device/app_services/app_services.h"

#include <fmt/format.h>

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"

namespace device {
namespace {

AppServices::Check CheckOf(const std::string& outcome) {
    using enum AppServices::Check::Status;
    if (outcome == "available") return {Available, {}};
    if (outcome == "unavailable") return {Unavailable, {}};
    // A word that is not listed also ends here as Error, and the text keeps the word, so a
    // misspelt script shows up in the message.
    return {outcome == "invalid-operation" ? InvalidOperation : Error, "The dependency check ended with " + outcome};
}

std::string Describe(const AppServices::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return parameter.name + "=" + *text;
    // With the text ruled out, the double is the one alternative left.
    return fmt::format("{}#{}", parameter.name, std::get<double>(parameter.value));
}

class DesktopAppServices final : public AppServices {
public:
    void CheckAndFixDependencies(std::function<void(const Check&)> done) override {
        Journal::Record("appServices.check");
        // Asked during the call and not when answering, so two checks in a row take their queued
        // outcomes in the order of the calls.
        const std::string outcome = Script::Outcome("appServices.check", "available");
        // Thrown out of the call itself, after the journal entry; done is then never called.
        if (outcome == "throw") throw std::runtime_error("The dependency check could not be started");
        AnswerLater([done, outcome] { done(CheckOf(outcome)); });
    }

    void CreateDefaultApp() override { Journal::Record("appServices.create"); }
    void DisposeDefaultApp() override { Journal::Record("appServices.dispose"); }

    void SetAnalyticsCollectionEnabled(bool isEnabled) override {
        Journal::Record("appServices.setCollectionEnabled", {isEnabled ? "yes" : "no"});
    }

    void SetUserId(const std::string& id) override { Journal::Record("appServices.setUserId", {id}); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        Journal::Record("appServices.setUserProperty", {key, value});
    }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        std::vector<std::string> arguments = {name};
        // The event's name stays the first argument, and the parameters follow in the order given.
        for (const Parameter& parameter : parameters) arguments.push_back(Describe(parameter));
        Journal::Record("appServices.logEvent", std::move(arguments));
    }
};

}  // namespace

AppServices& AppServices::Get() {
    static DesktopAppServices services;
    return services;
}

}  // namespace device

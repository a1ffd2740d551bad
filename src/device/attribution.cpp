/*
 * Writes the attribution calls to the journal and plays the service's answers to one listener.
 * Init stores a guarded call to the listener, and Start posts it, so Init has to come first for
 * anything to be heard. When it runs, Tell reports the conversion data and then, if scripted, the
 * opening of the app. The installation id is the one thing kept between runs, in the preferences.
 */
#include "device/attribution.h"

#include <fmt/format.h>

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/guid.h"
#include "engine/io/prefs.h"

namespace device {
namespace {

constexpr char kInstallationIdKey[] = "device.attribution.installationId";

// The values go behind the fixed arguments in their given order, so a reader can rely on the
// positions of the fixed ones.
std::vector<std::string> WithValues(std::vector<std::string> arguments, const Attribution::Values& values) {
    for (const auto& [name, value] : values) arguments.push_back(name + "=" + value);
    return arguments;
}

class DesktopAttribution final : public Attribution {
public:
    void SetIsDebug(bool isDebug) override { Journal::Record("attribution.setIsDebug", {isDebug ? "yes" : "no"}); }

    void Init(const std::string&, const std::string& appId, AttributionListener* listener, Owner owner) override {
        // The first parameter, the developer key, is left out because the journal holds no keys.
        Journal::Record("attribution.init", {appId});
        // Without a listener the one from an earlier Init stays in place.
        if (listener) tellListener = WhileAlive(owner, [listener] { Tell(*listener); });
    }

    void Start() override {
        Journal::Record("attribution.start");
        // A copy is posted, so each Start tells the listener again; with no listener the action is
        // empty and AnswerLater drops it.
        AnswerLater(tellListener);
    }

    void Stop() override { Journal::Record("attribution.stop"); }

    std::string InstallationId() override {
        // Made on the first request and saved at once, so that later requests and later runs read
        // the same id.
        if (Prefs::GetString(kInstallationIdKey).empty()) Prefs::SetString(kInstallationIdKey, NewGuid());
        return Prefs::GetString(kInstallationIdKey);
    }

    void SendEvent(const std::string& name, const Values& values) override {
        Journal::Record("attribution.sendEvent", WithValues({name}, values));
    }

    // Only the fact of the call is recorded, since a push token must not appear in the journal.
    void UpdateUninstallToken(const std::string&) override { Journal::Record("attribution.updateUninstallToken"); }
    void Log(const std::string& label, const std::string& text) override {
        Journal::Record("attribution.log", {label, text});
    }

    void StartAdRevenue(const std::vector<AdRevenueType>& types) override {
        // AdRevenueType has a single value, so the count is all that matters: two types give
        // "generic" twice.
        Journal::Record("attribution.startAdRevenue", std::vector<std::string>(types.size(), "generic"));
    }

    void LogAdRevenue(const std::string& network, const std::string& mediationNetwork, double revenue,
                      const std::string& currency, const Values& extras) override {
        Journal::Record("attribution.logAdRevenue",
                        WithValues({network, mediationNetwork, fmt::to_string(revenue), currency}, extras));
    }

private:
    static void Tell(AttributionListener& listener) {
        // Unscripted, the listener hears of an organic installation, so exactly one of the two
        // conversion calls is made each time.
        const std::string conversion = Script::Outcome("attribution.conversionData", R"({"af_status":"Organic"})");
        if (conversion == "error")
            listener.OnConversionDataFail(conversion);
        else
            listener.OnConversionDataSuccess(conversion);

        // There is no usual outcome here: unscripted, neither of the opening calls is made.
        const std::string opening = Script::Outcome("attribution.appOpen");
        if (opening == "error")
            listener.OnAppOpenAttributionFailure(opening);
        else if (!opening.empty())
            listener.OnAppOpenAttribution(opening);
    }

    Action tellListener;
};

}  // namespace

Attribution& Attribution::Get() {
    static DesktopAttribution attribution;
    return attribution;
}

}  // namespace device

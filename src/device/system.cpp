/*
 * Describes the device to the game as an Android phone, with values that the script can replace
 * and the desktop's own where they exist. Memory, locale and display come from the host, and the
 * advertising id from a file in the data folder. Opening links and sharing are recorded in the
 * journal and then leave the app. Locale names from the environment or the script pass through one
 * parser.
 */
#include "device/system.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/guid.h"
#include "device/kestrova_ext.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"

namespace device {
namespace {

constexpr int kApiLevel = 33;

std::string LocaleOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

// The desktop has no store app, but the store may have a web page.
std::string WebLinkFor(const std::string& url) {
    constexpr std::string_view kStorePage = "market://details?id=";
    if (!url.starts_with(kStorePage)) return url;
    const std::string webPage = Settings::Text("store.appPage");
    return webPage.empty() ? url : webPage + url.substr(kStorePage.size());
}

// Made once for each data folder.
std::string StoredAdvertisingId() {
    const auto path = Application::DataFolder() / "advertising_id";
    // An empty file counts as no id, and a new one is made.
    if (const auto stored = Files::Read(path); stored && !stored->empty()) return *stored;
    const std::string id = NewGuid();
    // Without the file the next call would make a different id, so failing to write it is an
    // error.
    if (!Files::Write(path, id)) throw std::runtime_error("The advertising id could not be stored");
    return id;
}

class DesktopSystem final : public System {
public:
    Runtime RunningOn() override {
        constexpr std::pair<std::string_view, Runtime> others[] = {
            {"ios", Runtime::IOS}, {"osx", Runtime::OSX}, {"windows", Runtime::Windows}, {"linux", Runtime::Linux}};
        const std::string scripted = Script::Outcome("system.runtime");
        for (const auto& [name, runtime] : others)
            if (name == scripted) return runtime;
        // Reached by "android", by names not in the table and when nothing is scripted.
        return Runtime::Android;
    }

    Locale DefaultLocale() override { return Locale::Parse(Script::Outcome("system.locale", LocaleOfEnvironment())); }

    int ApiLevel() override { return Script::Number("system.apiLevel", kApiLevel); }
    std::string OperatingSystem() override { return fmt::format("Android OS 13 / API-{}", ApiLevel()); }
    std::string Model() override { return "Desktop"; }
    std::string GraphicsDeviceName() override { return Script::Outcome("system.graphics"); }
    int MemoryMegabytes() override {
        // The product is shifted as a whole: 4194304 pages of 4096 bytes, shifted by 20, give
        // 16384. It is narrowed to int only after the shift, as the count of bytes would not fit.
        return Script::Number("system.memory", static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20));
    }
    int NumberOfCameras() override { return Script::Number("system.cameras", 0); }

    bool HasSystemFeature(const std::string& feature) override {
        // Unless scripted, a touchscreen is the one feature present.
        return Script::Flag("system.feature." + feature, feature == "android.hardware.touchscreen");
    }

    DisplayMetrics Metrics() override {
        // A scripted value that is not a number gives way to the display's own, and both axes get
        // the same density.
        const auto dpi = static_cast<float>(Strings::ToDouble(Script::Outcome("system.dpi")).value_or(Display::Dpi()));
        return {Display::Width(), Display::Height(), dpi, dpi};
    }

    std::string AdvertisingId() override {
        const std::string scripted = Script::Outcome("system.advertisingId");
        // The scripted failure takes the same exception type as an id that cannot be stored, so
        // callers handle both alike.
        if (scripted == "error") throw std::runtime_error("AdInfo is null");
        return scripted.empty() ? StoredAdvertisingId() : scripted;
    }

    std::string SecureSetting(const std::string& name) override { return Script::Outcome("system.secure." + name); }

    bool CanOpenLink(const std::string& url) override {
        const std::string link = Strings::ToLower(url);
        return link.starts_with("http://") || link.starts_with("https://") || link.starts_with("mailto:");
    }

    void OpenLink(const std::string& url) override {
        Journal::Record("system.openLink", {url});
        // The converted link is checked, not the original: a store link without a configured web
        // page stays a "market:" link and is not opened. The app is left in either case.
        if (const std::string link = WebLinkFor(url); CanOpenLink(link)) Application::OpenUrl(link);
        LeaveApp();
    }

    void StartActivity(const ShareIntent& intent) override {
        Journal::Record("system.startActivity",
                        {intent.type, intent.subject, intent.title, intent.text, intent.stream.value_or("")});
        LeaveApp();
    }

    void SetListener(MemoryListener& listener) override {
        Journal::Record("system.SetListener");
        // Without a scripted number the listener is never called. It is captured by reference, so
        // it must still exist when the answer comes.
        if (const auto level = Strings::ToInt(Script::Outcome("system.trimMemory")))
            AnswerLater(
                [&listener, level] { listener.onTrimMemory(*level, std::to_string(KestrovaExt::Get().getPSS())); });
    }
};

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Cuts off encoding and modifier and accepts both separators: "pt-BR.UTF-8" becomes "pt_BR".
    const std::string tag = Strings::Replace(name.substr(0, name.find_first_of(".@")), "-", "_");
    const auto pieces = Strings::Split(tag, '_');
    // "C" and "POSIX" have the wrong length for a language code and fall back to the defaults of
    // Locale.
    const bool isLanguage = pieces[0].size() == 2 || pieces[0].size() == 3;
    if (!isLanguage) return {};
    // A language alone leaves the country empty: "de" does not become "de" with "US".
    return {Strings::ToLower(pieces[0]), pieces.size() > 1 ? Strings::ToUpper(pieces[1]) : ""};
}

std::string Locale::CultureName() const { return country.empty() ? language : language + "-" + country; }

System& System::Get() {
    static DesktopSystem system;
    return system;
}

}  // namespace device

/*
 * Fetches a store's answer, takes a version from it and offers the update when the first two
 * numbers differ from the game's. The web page and the lookup are read differently, but both go
 * through Fetch and end in CompareWithOurs. The stored day of the last offer limits the popup and
 * is cleared once the numbers agree.
 */
#include "screens/main/store_version_check.h"

#include <nlohmann/json.hpp>

#include "data/stored_day.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "net/web/web_request_helper.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "ui/director/scene.h"

namespace StoreVersionCheck {
namespace {

constexpr StoredDay kLastOffer{"SHOW_UPDATEPOPUP_TIME"};
constexpr float kTimeout = 30;

// Lets capital Z and Hangul syllables through besides digits and dots. Spaces and other Latin
// letters are dropped, which also removes the words "Current Version" from the passage.
bool MayBeInVersion(char32_t c) {
    return c == U'Z' || c == U'.' || (c >= U'0' && c <= U'9') || (c >= U'가' && c <= U'힣');
}

// "1.4.2" gives "1.4", while "7" has no second part and gives nothing.
std::optional<std::string> MajorAndMinor(const std::string& version) {
    const auto parts = Strings::Split(version, '.');
    return parts.size() < 2 ? std::nullopt : std::optional(fmt::format("{0}.{1}", parts[0], parts[1]));
}

void CompareWithOurs(const std::string& storeVersion) {
    const auto theirs = MajorAndMinor(storeVersion);
    if (!theirs) return Debugger::Warning("The store names no version: {}", storeVersion);
    // Only equality counts, so 1.4.2 and 1.4.9 are taken as the same.
    if (theirs != MajorAndMinor(Profile::CurrentVersion())) return ShowUpdatePopup();
    Prefs::DeleteKey(kLastOffer.key);
}

// The address is taken by value, because a reference could outlive the caller's string while the
// request is under way.
Task<std::optional<std::string>> Fetch(std::string url) {
    if (url.empty()) co_return std::nullopt;
    const auto answer = co_await WebRequestHelper::Get(url, kTimeout);
    co_return answer.error.text.empty() ? answer.resp : std::nullopt;
}

}  // namespace

std::optional<AppInfo> AppInfo::Parse(std::string_view json) try {
    const auto answer = nlohmann::json::parse(json);
    AppInfo info{.resultCount = answer.value("resultCount", 0)};
    // A missing "results" throws and ends in the handler below, while a result without a version
    // is kept with an empty one.
    for (const auto& result : answer.at("results")) info.results.push_back({result.value("version", "")});
    return info;
} catch (const nlohmann::json::exception& failure) {
    Debugger::Warning("The store's answer is unreadable: {}", failure.what());
    return std::nullopt;
}

std::string VersionOnStorePage(std::string_view html) {
    const size_t start = html.find("Current Version");
    if (start == html.npos) return {};
    // "Current Version</div><span>1.4.2</span>" comes out as "1.4.2": the tags are skipped whole
    // and the letters filtered out. The cut keeps numbers further down the page out of it.
    const std::u32string passage = Strings::Decode(Strings::Left(html.substr(start), 100));
    std::u32string version;
    for (size_t i = 0; i < passage.size(); ++i) {
        if (const size_t tagEnd = passage[i] == U'<' ? passage.find(U'>', i) : passage.npos; tagEnd != passage.npos)
            i = tagEnd;
        else if (MayBeInVersion(passage[i]))
            version += passage[i];
    }
    return Strings::Encode(version);
}

Routine CheckStorePage() {
    const auto url = device::Settings::Url("store.webRoot", "/store/apps/details?id=com.kestrova.go.glyphwood&hl=en");
    if (const auto page = co_await Fetch(url)) CompareWithOurs(VersionOnStorePage(*page));
}

Routine CheckAppStoreLookup() {
    const auto url = device::Settings::Url("appleStore.lookupRoot", "/lookup?bundleId=com.kestrova.ap.glyphwood");
    const auto answer = co_await Fetch(url);
    const auto info = answer ? AppInfo::Parse(*answer) : std::nullopt;
    if (!info || info->results.empty()) co_return;
    const std::string& version = info->results.front().version;
    // An identical version ends here and leaves the stored day alone; one that differs only in its
    // third number goes on and clears it.
    if (!version.empty() && version != Profile::CurrentVersion()) CompareWithOurs(version);
}

void ShowUpdatePopup() {
    if (!kLastOffer.IsDue()) return;
    Scene::ShowPopup("UpdatePopup");
    kLastOffer.SetToday();
}

}  // namespace StoreVersionCheck

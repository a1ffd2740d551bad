/*
 * Keeps the scheduled notifications in a JSON file, by index. Nothing is held in memory: each
 * change reads the whole schedule, alters it and writes it back.
 */
#include "device/local_notification.h"

#include <nlohmann/json.hpp>

#include "device/base/journal.h"
#include "device/base/script.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"

namespace device {

// Must stand in this namespace, where the JSON library looks for the type's conversions. The
// member names become keys in the file, so renaming one makes stored schedules unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification::Scheduled, title, message, date)

namespace {

class DesktopNotification final : public LocalNotification {
public:
    bool registNotification(const std::string& message, const std::string& title, const std::string& date, bool,
                            int index, bool, const std::optional<std::string>&,
                            const std::optional<std::string>&) override {
        Journal::Record("notifications.regist", {std::to_string(index), date, title, message});
        // A scripted refusal leaves the schedule as it was.
        if (!Script::Flag("notifications.regist", true)) return false;
        auto schedule = Schedule();
        schedule[index] = {title, message, date};
        return Store(schedule);
    }

    bool unregistNotification(int index) override {
        Journal::Record("notifications.unregist", {std::to_string(index)});
        auto schedule = Schedule();
        // With nothing erased the count is 0, and the file is not written.
        return schedule.erase(index) && Store(schedule);
    }

    std::map<int, Scheduled> Schedule() override try {
        // A map with number keys is stored as an array of pairs, so "[]" is the empty schedule.
        return nlohmann::json::parse(Files::Read(File()).value_or("[]")).get<std::map<int, Scheduled>>();
    } catch (const nlohmann::json::exception&) {
        // A file that does not parse or fit counts as empty.
        return {};
    }

private:
    static std::filesystem::path File() { return Application::DataFolder() / "notifications.json"; }

    static bool Store(const std::map<int, Scheduled>& schedule) {
        return Files::Write(File(), nlohmann::json(schedule).dump());
    }
};

}  // namespace

LocalNotification& LocalNotification::instance() {
    static DesktopNotification plugin;
    return plugin;
}

}  // namespace device

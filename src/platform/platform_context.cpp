/*
 * Follows the game from start to quit and keeps its dates. Initialize publishes the instance,
 * settles whether this is the first run, brings old dates into the present format, loads them,
 * starts the background loops and registers for application events. From then on a pause or quit
 * stores the last played time, while a return uses up the recover point and starts a new session
 * in Profile. The frame rate loop feeds Profile too.
 */
#include "platform/platform_context.h"

#include <cmath>

#include "device/app_info.h"
#include "device/base/system_window.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/util/prefs_util.h"
#include "platform/util/safe_convert_util.h"

namespace {

// Also the mark of an earlier run: while this key is missing, the run counts as the first.
constexpr char kLastPlayedKey[] = "lastPlayed";
constexpr char kInstalledKey[] = "installed";
constexpr char kMigratedKey[] = "PC_DATETIME_COMPLETED_MIGRATION";

PlatformContext* instance = nullptr;

// Saved at once, since the system may end a paused game without another call.
void SaveDate(const char* key, DateTime date) {
    PrefsUtil::SetDateTime(key, date);
    Prefs::Save();
}

bool IsCompletedMigration() { return PrefsUtil::GetBool(kMigratedKey); }

// Early versions wrote their dates the way the device's culture does.
void MigrationDateTime(const char* key) {
    Debugger::Verbose("MigrationDateTime::{}", key);
    if (!Prefs::HasKey(key)) return Debugger::Verbose("MigrationDateTime::{} not found", key);
    if (const auto date = SafeConvertUtil::ParseFreeForm(Prefs::GetString(key))) return SaveDate(key, *date);
    Debugger::Verbose("MigrationDateTime::{} migration parse fail", key);
    // An unreadable date is dropped, and LoadDates then falls back to the present time.
    Prefs::DeleteKey(key);
}

void MigrateDates() {
    MigrationDateTime(kLastPlayedKey);
    MigrationDateTime(kInstalledKey);
    // Set even when a date could not be read, so the migration is not tried again.
    PrefsUtil::SetBool(kMigratedKey, true);
    Prefs::Save();
}

// The press is asked for first, so a press and release within one frame reads as "Began".
const char* TouchPhase(bool hasMoved) {
    if (Input::WasPressed()) return "Began";
    if (Input::WasReleased()) return "Ended";
    return hasMoved ? "Moved" : "Stationary";
}

Routine EchoInput() {
    for (Vec2 before = Input::PointerPosition();;) {
        co_await NextFrame{};
        const Vec2 at = Input::PointerPosition();
        // The release is asked for too, so that "Ended" is logged even when the pointer no longer
        // counts as held.
        if (Input::IsHeld() || Input::WasReleased())
            Debugger::Verbose("EI] {} ({:g},{:g})", TouchPhase(at != before), at.x, at.y);
        before = at;
    }
}

Routine SampleFrameRate() {
    while (true) {
        const int firstFrame = Time::FrameCount();
        const double start = Time::Real();
        co_await Delay(2);
        // Divides by the time that really passed, as the wait may run over. 121 frames in 2
        // seconds make 60.5, which rint takes to the even 60.
        const double seconds = Time::Real() - start;
        if (seconds > 0) Profile::UpdateFPSHistory(std::rint((Time::FrameCount() - firstFrame) / seconds));
    }
}

void AddCornerLabel(const Camera& camera, Vec2 pixelsFromTopLeft, std::string text) {
    // Screen heights count from the bottom: on a display 1080 high, 15 pixels from the top becomes
    // 1080 - 15 - 2 = 1063.
    const Vec2 at = camera.ScreenToWorld({pixelsFromTopLeft.x, Display::Height() - pixelsFromTopLeft.y - 2});
    const TextStyle style{.size = 0.28f, .align = TextAlign::Left, .baseline = TextBaseline::Top, .isRich = false};
    camera.Stage().AddChild("label", at).Add<Label>(std::move(text), style);
}

}  // namespace

PlatformContext* PlatformContext::Instance() { return instance; }

PlatformContext::~PlatformContext() {
    // Another context may have been initialised since and must stay published.
    if (instance == this) instance = nullptr;
}

const ConfigurationTable& PlatformContext::ConfigurationTable() {
    // Loaded at the first call and kept. The leading :: is needed because the method hides the
    // type of the same name.
    static const auto table = ::ConfigurationTable::Load();
    return table;
}

std::string PlatformContext::AppID() {
    const std::string& bundle = ConfigurationTable().bundle;
    // "a.b.game" gives "game"; a bundle without a dot is returned whole.
    const size_t dot = bundle.rfind('.');
    return dot == std::string::npos ? bundle : bundle.substr(dot + 1);
}

std::string PlatformContext::AppDisplayName() { return device::AppInfo::kName; }

void PlatformContext::Initialize() {
    Debugger::Verbose("PlatformContext.Initialize start");
    instance = this;
    // Must come before the migration, which depends on it and may delete this very key.
    isFirstRun = !Prefs::HasKey(kLastPlayedKey);
    if (IsNeedMigration()) MigrateDates();
    // After the migration, so that it reads the rewritten dates.
    LoadDates();
    LogBanner();

    if (Profile::IsEchoInput()) {
        Debugger::Verbose("IsEchoInput");
        StartRoutine(loops, EchoInput());
    }
    StartRoutine(loops, SampleFrameRate());

    // Registered last, so that no event arrives before the dates are loaded.
    ApplicationEventHelper::AddListener(*this);
    ApplicationEventHelper::AddGuiListener(*this);
    Debugger::Verbose("PlatformContext.Initialize end");
}

void PlatformContext::OnPauseChanged(bool pause) {
    Debugger::Verbose("PlatformContext.OnPauseChanged {}, recoverPoint: {}", BoolText(pause),
                      recoverPoint.value_or(""));
    if (pause) return SaveDate(kLastPlayedKey, Clock::UtcNow());

    // Taken first: a listener may set out on the next excursion.
    const bool endsExcursion = std::exchange(recoverPoint, std::nullopt).has_value();
    if (!endsExcursion) Platform::InvokeOnEnterFromApplicationPause();
    // After an excursion too, the session counts from the return.
    Profile::UpdateSessionStartTime();
}

void PlatformContext::OnQuit() {
    Debugger::Verbose("PlatformContext.OnQuit recoverPoint: {}", recoverPoint.value_or(""));
    SaveDate(kLastPlayedKey, Clock::UtcNow());
}

// A first run has nothing to migrate and does not set the mark, so the start after it still goes
// through the migration once.
bool PlatformContext::IsNeedMigration() const { return !isFirstRun && !IsCompletedMigration(); }

void PlatformContext::DrawGUI() {
    if (hidePlatformContextMenu) return;
    SceneObject& overlay = SceneObject::Create("PlatformContextMenu");
    Camera& camera = overlay.AddChild("cam").Add<Camera>();
    camera.depth = device::SystemWindow::kLowestDepth - 1;
    AddCornerLabel(camera, {10, 0}, fmt::format("개발중 : R{} SR{}", revision, sharedRevision));
    AddCornerLabel(camera, {10, 15}, fmt::format("TimeScale : {:.1f}", Time::Scale()));
    // Removes the overlay once it has served this frame. The check for life comes first because
    // the overlay may be gone by the time the posted call runs.
    PostToMainThread(WhileAlive(overlay, [&overlay] { overlay.Destroy(); }));
}

void PlatformContext::LoadDates() {
    const DateTime now = Clock::UtcNow();
    // The fallback is not stored here, so a game that has never been paused or quit still counts
    // as a first run next time.
    lastPlayed = PrefsUtil::GetDateTime(kLastPlayedKey, now);

    const auto stored = DateTime::Parse(Prefs::GetString(kInstalledKey), SafeConvertUtil::DATETIME_FORMAT);
    installed = stored.value_or(now);
    // Stored at once, so later starts find the same install date.
    if (!stored) SaveDate(kInstalledKey, installed);
}

void PlatformContext::LogBanner() const {
    Debugger::Info("Initialize Debugger");
    Debugger::Info("Debugger.EnableLocalLog:{}", BoolText(Debugger::EnableLocalLog()));

    const std::string rule(60, '=');
    // The device's id goes into the banner just when local logging is on.
    const std::string vid = Debugger::EnableLocalLog() ? "\n\tVID: " + Profile::VID() : "";
    Debugger::Info("{}\n    {} ({}) Version: {}[r{}/{}]{}\n\tScreen - Width: {}, Height: {}\n{}", rule, AppID(),
                   NativeInterface::GetBundleIdentifier(), NativeInterface::GetBundleVersion(), revision,
                   sharedRevision, vid, Display::Width(), Display::Height(), rule);
}

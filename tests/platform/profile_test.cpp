#include "platform/profile.h"

#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "support/frames.h"

namespace {

TEST(Profile, TheUserLevelIsRepairedAndDrivesTheLog) {
    Prefs::SetInt("Profile.userLv", -5);
    StartRoutine(Owner::App(), Profile::Init());
    EXPECT_EQ(Prefs::GetInt("Profile.userLv"), 1024);
    EXPECT_EQ(Profile::ToString(), "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)");
    EXPECT_FALSE(Profile::IsVersionChanged());

    Debugger::Log("before");
    Profile::SetUserLv(Profile::LOG_LOCAL | 768);
    Debugger::Log("after");
    EXPECT_EQ(Profile::AdFrequency(), 0.75f);
    EXPECT_EQ(test::Logged("|before"), 0);
    EXPECT_EQ(test::Logged("|after"), 1);
}

struct UpdateListener final : Component {
    UpdateListener() {
        OnMessage("OnAppVersionChanged", [this](const Param& param) { change = *param.As<Profile::VersionChange>(); });
    }
    Profile::VersionChange change;
};

TEST(Profile, AnUpdateIsAnnouncedAndKeepsWhatWasInstalled) {
    Prefs::SetString("InstallVersion", "1.0.0");
    Prefs::SetString("CurrentVersion", "1.0.5");
    Prefs::SetString("InstallPrefix", "A");
    Prefs::SetString("InstallTime", "2026-03-07+23%3a08%3a09+GMT");
    const auto& listener = SceneObject::Create("root").AddChild("child").Add<UpdateListener>();
    StartRoutine(Owner::App(), Profile::Init());
    Profile::SetPrefix("MASTER");

    EXPECT_EQ(listener.change.oldVersion, "1.0.5");
    EXPECT_EQ(Prefs::GetString("CurrentVersion"), listener.change.newVersion);
    EXPECT_TRUE(Profile::IsVersionChanged());
    EXPECT_EQ(Profile::InstallPrefix(), "A");
    EXPECT_EQ(Profile::InstallTime(), DateTime(2026, 3, 7, 23, 8, 9));
    EXPECT_EQ(Profile::DaysAfterInstall(), 3);
}

TEST(Profile, AnUnreadableInstallTimeBecomesNow) {
    Prefs::SetString("InstallTime", "long+ago");
    EXPECT_EQ(Profile::InstallTimeStr(), "2026-03-10+12%3a00%3a00+GMT");
    EXPECT_EQ(Prefs::GetString("InstallTime"), Profile::InstallTimeStr());
}

TEST(Profile, TheInstallTimeIsReadInTheZoneOfItsOwnSeason) {
    // Central European time by its rule, which needs no zone files: an hour ahead in winter, two in summer.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    Clock::Set({2026, 7, 10, 12});
    Prefs::SetString("InstallTime", "2026-01-15+10%3a00%3a00+GMT");
    EXPECT_EQ(Profile::InstallTime(), DateTime(2026, 1, 15, 11));
    EXPECT_EQ(Profile::InstallTimeStr(), "2026-01-15+10%3a00%3a00+GMT");

    Profile::SetInstallTime({2026, 1, 20, 9, 30});
    EXPECT_EQ(Prefs::GetString("InstallTime"), "2026-01-20+08%3a30%3a00+GMT");
}

TEST(Profile, AnInstallInTheHourThatAutumnRepeatsKeepsItsMoment) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    Clock::Set({2026, 11, 2, 12});
    // Half past two in summer time, an hour before the clocks show half past two again in winter time.
    Prefs::SetString("InstallTime", "2026-10-25+00%3a30%3a00+GMT");
    EXPECT_EQ(Profile::InstallTime(), DateTime(2026, 10, 25, 2, 30));
    EXPECT_EQ(Profile::InstallUtc(), DateTime(2026, 10, 25, 0, 30));
    EXPECT_EQ(Profile::InstallTimeStr(), "2026-10-25+00%3a30%3a00+GMT");
}

TEST(Profile, DailyFiguresAddUpAndStartOverEachDay) {
    Profile::SetDailySessionCount(Profile::DailySessionCount() + 2);
    test::RunFor(10);
    EXPECT_NEAR(Profile::DailySessionTime(), 10, 0.05);
    Profile::UpdateSessionStartTime();
    test::RunFor(15);
    EXPECT_NEAR(Profile::DailySessionTime(), 25, 0.05);
    EXPECT_EQ(Profile::DailySessionCount(), 2);

    Clock::Set(DateTime(2026, 3, 11));
    EXPECT_NEAR(Profile::DailySessionTime(), 15, 0.05);
    EXPECT_EQ(Profile::DailySessionCount(), 0);
}

}  // namespace

#include "platform/diagnostics/debugger.h"

#include <gmock/gmock.h>

#include <thread>

#include "device/base/script.h"
#include "platform/debugger_initializer.h"
#include "platform/diagnostics/log_level.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "support/frames.h"

namespace {

using namespace testing;

// The logger as start-up leaves it, with a crash reporter listening.
class Logger : public Test {
protected:
    void Install(std::string locale) {
        device::Script::Always("system.locale", locale);
        DebuggerInitializer::Install();
        VantorPlatform::Debugger::OnRuntimeMethodLoad();
        VantorPlatform::Debugger::OnSendAllowedLog.Subscribe(scope, [this](LogLevel level, const std::string& text) {
            Debugger::Warning("the reporter logs too");
            const std::lock_guard lock(mutex);
            heard.push_back(LogLevelMethods::ToPrefix(level) + " " + text);
        });
    }

    Scope scope;
    std::mutex mutex;
    std::vector<std::string> heard;
};

TEST_F(Logger, TheHookHearsEachLineOnceAndNeitherItsOwnNorTheGates) {
    Install("en_US");
    test::RunFrames(3);
    Debugger::Log("quiet {}", 1);
    Debugger::Warning("loud {}");
    Console::Write(Console::Kind::Exception, "thrown");

    EXPECT_THAT(heard, ElementsAre("V M|3|quiet 1", "W M|3|loud {}", "A thrown"));
    EXPECT_EQ(test::Logged("quiet"), 0);
    EXPECT_EQ(test::Logged("M|3|loud"), 1);
}

TEST_F(Logger, AFailedAssertIsHeardTwiceOrOnceWhenSilent) {
    Install("en_US");
    EXPECT_TRUE(Debugger::Assert(true, "fine"));
    EXPECT_FALSE(Debugger::Assert(false, "a b  c"));
    Debugger::SetCurrentLogLevel(LogLevel::Silent);
    Debugger::Assert(false, "unseen");

    EXPECT_THAT(heard, ElementsAre(StartsWith("E [ASSERT]_a_b__c\n"), StartsWith("A [ASSERT]_a_b__c\n"),
                                   StartsWith("A [ASSERT]_unseen\n")));
    EXPECT_EQ(test::Logged("unseen"), 0);
}

TEST_F(Logger, NothingIsSentUntilTheTermsAreAgreed) {
    Install("de_DE");
    // Asking for the locale logs, and logging asks for the locale.
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "DE");
    Debugger::Error("private");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(test::Logged("private"), 1);

    Platform::SetIsTOSAgreed(true);
    Debugger::Error("allowed");
    EXPECT_THAT(heard.back(), EndsWith("allowed"));
}

TEST_F(Logger, ThreadsLogSideBySideUnderTheirOwnPrefix) {
    Install("en_US");
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            for (int line = 0; line < 25; ++line) Debugger::Verbose("work");
        });
    threads.clear();
    EXPECT_THAT(heard, AllOf(SizeIs(100), Each(MatchesRegex(R"(V T[0-9]+\|work)"))));
}

}  // namespace

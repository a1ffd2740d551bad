// The main of every test program. Asked for one test, it runs it; asked for several, it starts itself once for each,
// and shows the output of those that fail.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "support/test_engine.h"

namespace {

// should_run() is settled only once googletest has applied the filter, so the list is good from
// OnTestProgramStart on and not before.
std::vector<const testing::TestInfo*> SelectedTests(const testing::UnitTest& program) {
    std::vector<const testing::TestInfo*> selected;
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *program.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            if (suite.GetTestInfo(t)->should_run()) selected.push_back(suite.GetTestInfo(t));
    }
    return selected;
}

// std::_Exit runs no static destructors and no atexit handlers, so an engine left in a static is
// not shut down on the way out. It need not flush stdio either, hence the fflush first.
[[noreturn]] void Exit(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

bool PassesInOwnProcess(const std::string& name) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string filter = "--gtest_filter=" + name;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), std::fclose);
    if (!output) return false;

    // Text still in the buffer would be copied by fork, and the child's Exit would write it a
    // second time if execl failed.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(fileno(output.get()), stream);
        // A full name as the filter selects one test, so the child runs it itself and starts no
        // further processes. Disabled tests are let through because the parent has already made
        // the choice.
        execl(program.c_str(), program.c_str(), filter.c_str(), "--gtest_brief=1", "--gtest_repeat=1",
              "--gtest_also_run_disabled_tests", nullptr);
        Exit(EXIT_FAILURE);
    }
    // Stays -1, and so counts as a failure, when fork gives no child. Only a normal exit with code
    // 0 makes it 0.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (status == 0) return true;

    // The child wrote through the same open file, so the shared offset stands at the end of its
    // output.
    std::rewind(output.get());
    for (int c; (c = std::fgetc(output.get())) != EOF;) std::putchar(c);
    if (WIFSIGNALED(status)) fmt::print("Ended by signal {}\n", WTERMSIG(status));
    return false;
}

int RunApart(const std::vector<const testing::TestInfo*>& tests, int rounds) {
    std::vector<std::string> failed;
    for (int round = 0; round < rounds; ++round) {
        for (const testing::TestInfo* test : tests) {
            const std::string name = fmt::format("{}.{}", test->test_suite_name(), test->name());
            const bool hasPassed = PassesInOwnProcess(name);
            fmt::print("[ {:>8} ] {}\n", hasPassed ? "OK" : "FAILED ", name);
            if (!hasPassed) failed.push_back(name);
        }
    }
    // Two rounds of three tests with one failure print 5. A test that fails in both rounds is
    // counted, and listed, twice.
    fmt::print("[  PASSED  ] {} tests.\n", tests.size() * rounds - failed.size());
    for (const std::string& name : failed) fmt::print("[  FAILED  ] {}\n", name);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Steps in once the filter has been applied, and before any test has begun.
class Isolation final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& program) override {
        const auto tests = SelectedTests(program);
        // A negative repeat, which googletest takes as endless, becomes one round.
        const int rounds = std::max(1, GTEST_FLAG_GET(repeat));
        if (tests.size() != 1 || rounds > 1) Exit(RunApart(tests, rounds));

        test::PrepareProcess();
        if (!std::string_view(tests.front()->test_suite_name()).ends_with("WithoutEngine")) test::MakeEngine();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    int code = RUN_ALL_TESTS();
    test::RemoveFolders();
#ifdef __SANITIZE_ADDRESS__
    // Exit skips the leak check that would run at a normal end of the process, so it is made here,
    // and a leak turns a passing code into a failing one.
    code |= __lsan_do_recoverable_leak_check();
#endif
    Exit(code);
}

#include <gmock/gmock.h>

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/system_window.h"
#include "device/protected_storage.h"
#include "device/settings.h"
#include "device/system.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"
#include "engine/widgets/touch_item.h"
#include "support/frames.h"

namespace {

using namespace device;
using namespace testing;

TEST(SystemWindow, TakesAllInputAndOverlappingOnesPauseTheGameOnce) {
    std::string events;
    Application::pauseChanged.Subscribe(Owner::App(),
                                        [&](bool isPaused) { events += isPaused ? "pause " : "resume "; });
    TouchItem::AddTo(test::Stage(500).AddChild("game", {0, 0, -100}), {5, 5}).clicked.Subscribe(Owner::App(), [&] {
        events += "tap";
    });
    for (const std::string name : {"ad", "alert"}) {
        // The alert opens above the ad while the game is already paused, so no second pause is
        // sent.
        SystemWindow& window = SystemWindow::Open(name);
        window.backPressed.Subscribe(window, [&, name] { window.Close([&, name] { events += name + " "; }); });
    }
    // In each round the tap is swallowed by the top window and the back press closes that one
    // alone: first the alert, then the ad. The game resumes only with the last window, just before
    // that window's own callback, and the final tap reaches the game again.
    for (int round = 0; round < 2; ++round) {
        test::Tap(Vec2());
        test::PressBack();
        test::RunFrames();
    }
    test::Tap(Vec2());
    EXPECT_EQ(events, "pause alert resume ad tap");
    EXPECT_EQ(SystemWindow::Top(), nullptr);
}

TEST(Links, LeaveTheAppOnLaterFramesAndReachTheDesktopOnlyAsWebLinks) {
    test::PutResource("glyphwood.settings", R"({"store": {"appPage": "http://store.test/?id="}})");
    std::vector<std::string> events;
    Application::urlOpened.Subscribe(Owner::App(), [&](const std::string& url) { events.push_back(url); });
    Application::pauseChanged.Subscribe(Owner::App(),
                                        [&](bool isPaused) { events.push_back(isPaused ? "out" : "in"); });
    // A file link goes nowhere; the market link becomes the settings' page address with the id
    // appended.
    System::Get().OpenLink("file:///etc/passwd");
    System::Get().OpenLink("market://details?id=a.b");
    test::RunFrames(3);
    EXPECT_THAT(events, ElementsAre("http://store.test/?id=a.b", "out", "in"));
    // A path that goes on below a text, a path that ends at an object and an unknown name all give
    // an empty text.
    EXPECT_EQ(Settings::Text("store.appPage.deeper") + Settings::Text("store") + Settings::Text("absent"), "");
}

TEST(Journal, KeepsOnlyTheLatestCalls) {
    // Records one call more than fits, so call(0) drops out and call(1) is the oldest.
    for (size_t i = 0; i <= Journal::kCapacity; ++i) Journal::Record("call", {std::to_string(i)});
    EXPECT_THAT(Journal::Entries(), SizeIs(Journal::kCapacity));
    EXPECT_EQ(Journal::Entries().front().ToString(), "call(1)");
}

TEST(Locale, ComesFromTheDesktopsName) {
    // The encoding after the dot and the modifier after the @ are dropped. A language without a
    // region stays as it is, and names that tell no language fall back to en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"de_DE@euro", "de-DE"}, {"th", "th"},
        {"C.UTF-8", "en-US"},     {"POSIX", "en-US"},      {"", "en-US"}};
    for (const auto& [name, culture] : cases) EXPECT_EQ(Locale::Parse(name).CultureName(), culture) << name;
}

TEST(ProtectedStorage, KeepsSecretsUnreadableAndRefusesWhatWasChanged) {
    ProtectedStorage& storage = ProtectedStorage::Get();
    const auto file = Application::DataFolder() / "protected.bin", key = Application::DataFolder() / "protected.key";
    ASSERT_TRUE(storage.Write("password", "hunter2") && storage.Write("token", "t") && storage.Remove("token"));
    EXPECT_EQ(storage.Read("password"), "hunter2");
    EXPECT_EQ(storage.Read("token"), std::nullopt);

    std::string sealed = Files::Read(file).value();
    EXPECT_THAT(sealed, Not(HasSubstr("hunter2")));
    // The secret must not show up in the journal either, so a write may not record its value
    // there.
    for (const auto& entry : Journal::Entries()) EXPECT_THAT(entry.ToString(), Not(HasSubstr("hunter2")));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(key).permissions(), perms::owner_read | perms::owner_write);

    // Flipping one bit of the last byte is enough to make the read give nothing instead of altered
    // text.
    sealed.back() ^= 1;
    ASSERT_TRUE(Files::Write(file, sealed));
    EXPECT_EQ(storage.Read("password"), std::nullopt);

    // A write has to work again over the damaged file, so the storage is not stuck after a
    // refusal.
    ASSERT_TRUE(storage.Write("password", "again"));
    storage.Clear();
    EXPECT_EQ(storage.Read("password"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(key));
}

}  // namespace

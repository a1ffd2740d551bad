#include "platform/native/native_interface.h"

#include <gmock/gmock.h>

#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/base/system_window.h"
#include "engine/draw/texture.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/native/memory_reporter.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/util/encoding.h"
#include "support/frames.h"

namespace {

using namespace testing;
using namespace device;

void TapAlert(std::string_view button) {
    ASSERT_NE(SystemWindow::Top(), nullptr);
    test::Tap(*SystemWindow::Top()->Content().FindDescendant(button));
    test::RunFrames(2);
}

TEST(Alerts, ASecondIsRefusedButOneFromTheAnswerIsShown) {
    ApplicationEventHelper::Initialize();
    PlatformContext context;
    context.Initialize();
    Platform::OnEnterFromApplicationPause.Subscribe(Owner::App(), [] { FAIL() << "an alert is only an excursion"; });

    std::string answers;
    const auto note = [&](bool isPositive) { answers += isPositive ? "+" : "-"; };
    Platform::SystemAlert("Gift", "50 coins", "OK", {}, [&](bool isPositive) {
        note(isPositive);
        NativeInterface::ShowAlert("More?", "There is more", "Yes", "No", note);
    });
    NativeInterface::ShowAlert("Late", "Refused", "OK", note);
    EXPECT_EQ(answers, "-");
    EXPECT_EQ(test::Logged("2nd call is ignored"), 1);

    TapAlert("positive");
    TapAlert("negative");
    NativeInterface::ShowAlert("Last", "Dismissed", "OK", note);
    test::PressBack();
    test::RunFrames(2);
    EXPECT_EQ(answers, "-+--");
    EXPECT_EQ(Journal::Count("kestrovaext.showAlert"), 3);
    EXPECT_FALSE(NativeInterface::IsAlertPending());
    EXPECT_FALSE(context.recoverPoint);
}

TEST(VendorId, IsTheDigestOfADeviceIdThatIsKeptOnceValid) {
    Prefs::SetString("DeviceUniqueId", "empty");
    Script::Once("system.advertisingId", "abc");
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(NativeInterface::VendorIdentifier(), "900150983cd24fb0d6963f7d28e17f72");

    for (const char* outcome : {"00000000-0000-0000-0000-000000000000", "error"}) {
        Prefs::DeleteKey("DeviceUniqueId");
        Script::Once("system.advertisingId", outcome);
        NativeInterface::VendorIdentifier();
        EXPECT_THAT(Prefs::GetString("DeviceUniqueId"), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_GUID"));
    }
    EXPECT_EQ(test::Logged("AndroidExt.AdvertiserIdentifier fail : "), 2);
}

TEST(Sharing, APictureIsSharedAsTextUntilPermissionIsGranted) {
    const Texture picture(Image(2, 2));
    int closed = 0;
    for (int share = 0; share < 2; ++share) {
        NativeInterface::ShowShare("Look", "My board", picture, [&](bool) { ++closed; });
        test::RunFrames(3);
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Journal::Count("kestrovaext.showShare"), 1);
    EXPECT_THAT(Journal::Last("system.startActivity")->arguments.back(), EndsWith("/shot.png"));
    EXPECT_TRUE(std::filesystem::exists(Application::DataFolder() / "shot.png"));
}

TEST(Photos, ACancelledOneNeverAnswersAndIsReplaced) {
    std::string saved;
    NativeInterface::TakePhoto(8, 8, "a", [](const std::string&) { FAIL(); });
    test::RunFrames(3);
    Script::Once("kestrovaext.takePhoto", "/photos/b.png");
    NativeInterface::TakePhoto(8, 8, "b", [&](const std::string& path) { saved = path; });
    test::RunFrames(3);
    EXPECT_EQ(saved, "/photos/b.png");
}

TEST(StorePage, FollowsTheConfiguredStore) {
    test::PutResource("vantorplatform.configuration", R"({"storeType": 3})");
    NativeInterface::OpenStore("com.other");
    EXPECT_EQ(Journal::Last("system.openLink")->ToString(), "system.openLink(amzn://apps/android?p=com.other)");
}

TEST(MemoryReporter, RegistersOnceAndWritesTheNotice) {
    Script::Always("system.trimMemory", "15");
    Kestrova::MemoryReporter::StartReporting();
    Kestrova::MemoryReporter::StartReporting();
    test::RunFrames();
    EXPECT_EQ(test::Logged("MemoryReporter.OnTrimMemory(15) : "), 1);
}

TEST(NativeInterface, OffAndroidNothingIsAskedOfThePlugIn) {
    Script::Always("system.dpi", "160");
    EXPECT_TRUE(NativeInterface::IsTablet());

    Script::Always("system.runtime", "linux");
    EXPECT_FALSE(NativeInterface::IsTablet());
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "KR");
    NativeInterface::ShowAlert("Title", "Message", "OK");
    NativeInterface::ShowShare("Title", "Message");
    NativeInterface::TakePhoto(1, 1, "photo", {});
    NativeInterface::OpenStore("other.game");
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    EXPECT_FALSE(NativeInterface::IsAlertPending());
}

}  // namespace

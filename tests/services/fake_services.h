/*
 * Gives service tests a fixture whose web services all lead to one loopback server. The
 * constructor points the settings there before a test sends anything, and the helpers set replies,
 * run a coroutine to its end, fill the shop and press an alert's button.
 */
#pragma once

#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/base/system_window.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "net/net_support.h"
#include "platform/util/singleton.h"
#include "services/account/orvane_helper.h"
#include "support/loopback_server.h"

namespace test {

// The publisher's servers on loopback. They create the account "me" and let anyone log in.
class WithServices : public testing::Test {
protected:
    WithServices() {
        // Members are built before this body runs, so the server already has its address.
        const std::string root = server.Url();
        const nlohmann::json services{{"orvane", {{"loginUrl", root}, {"socialUrl", root}}},
                                      {"tollimer", {{"url", root}}}};
        PutResource("torvik.configuration",
                    nlohmann::json{{"TargetEnv", "production"}, {"configs", {{"production", services}}}}.dump());
        PutSettings({{"controlCenter", {{"root", root}}},
                     {"storeUpdate", {{"root", root}}},
                     {"encryptor", {{"key", "0123456789abcdef"}}}});
        Application::OverrideReachability(Application::Reachability::LocalNetwork);
        Serve("/CreateId", R"({"result":"success","userId":"me","password":"my-secret","session":"key-1"})");
        Serve("/Login", R"({"result":"success","session":"key-2"})");
    }

    // A later reply for the same path replaces the earlier one, so a test can change the server's
    // answer midway.
    void Serve(std::string path, std::string body) { server.On(std::move(path), {.body = std::move(body)}); }

    // Drives frames until the coroutine ends and fails the test if it outlasts the limit. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    static void Complete(Task<> task) {
        const RoutineHandle routine = StartRoutine(Owner::App(), std::move(task));
        ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 30));
    }

    // With the shop item "kit" of 3 hints and 10 coins.
    static void OpenWallet() {
        auto& store = Singleton<MarrowbyInstance>::Instance();
        store.Initialize();
        store.scriptable.shopItems.push_back({.id = "kit", .rewards = {{"hint", 3}, {"coin", 10}}});
        store.scriptable.inventoryItems.push_back({.id = "kit_pkg"});
    }

    // Waits for an alert to be on top before tapping it. The frames after the tap let the waiting
    // code act on the answer.
    static void PressAlertButton() {
        ASSERT_TRUE(RunUntil([] { return device::SystemWindow::Top(); }));
        RunFrames();
        Tap(*device::SystemWindow::Top()->Content().FindDescendant("positive"));
        RunFrames(3);
    }

    LoopbackServer server;
};

}  // namespace test

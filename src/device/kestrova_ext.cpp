/*
 * Answers the plug-in's calls on the desktop: some from the system or from values kept in memory,
 * others from the script. Requests that have a result record themselves, settle the outcome at
 * once and deliver it later to the listener that was set when they were made. Nothing is written
 * to disk, so permissions and volume start anew with each run.
 */
#include "device/kestrova_ext.h"

#include <unistd.h>

#include <fstream>
#include <map>

#include "device/alert.h"
#include "device/app_info.h"
#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/system.h"
#include "engine/io/http.h"
#include "engine/loop/application.h"

namespace device {
namespace {

using Listener = NativeInterfaceListener;
using std::to_string;

class DesktopKestrovaExt final : public KestrovaExt {
public:
    bool init() override {
        Journal::Record("kestrovaext.init");
        return Script::Flag("kestrovaext.init", true);
    }

    bool isRotationLock() override { return Script::Flag("kestrovaext.isRotationLock", false); }
    Vec2 GetDeviceSize() override { return Display::Size(); }
    int GetBundleVersionCode() override { return AppInfo::kVersionCode; }
    std::string GetWebViewVersion() override { return "Unknown"; }

    int64_t getPSS() override {
        // The file counts in pages. Both stay zero if it cannot be read, and so does the result.
        int64_t mappedPages = 0, residentPages = 0;
        std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
        // The product comes before the shift, which turns bytes into megabytes: 51200 pages of
        // 4096 bytes give 200.
        return residentPages * sysconf(_SC_PAGESIZE) >> 20;
    }

    int GetMediaVolume() override { return mediaVolume; }

    void SetMediaVolume(int volume) override {
        // The journal keeps the volume asked for, and the field the one in range: 20 is recorded
        // as 20 but stored as 15.
        Journal::Record("kestrovaext.SetMediaVolume", {to_string(volume)});
        mediaVolume = std::clamp(volume, 0, kMaxMediaVolume);
    }

    bool CanOpenURL(const std::string& url) override { return System::Get().CanOpenLink(url); }
    void OpenURL(const std::string& url) override { System::Get().OpenLink(url); }

    void OpenStore(const std::string& applicationId) override {
        Journal::Record("kestrovaext.OpenStore", {applicationId});
        // Escaped, so that a character such as "&" in the ID cannot start another parameter.
        OpenURL("market://details?id=" + Http::EscapeData(applicationId));
    }

    void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) override {
        Journal::Record("kestrovaext.makePlusOneButton",
                        {url, to_string(annotation), to_string(size), to_string(x), to_string(y)});
    }

    void removePlusOneButton() override { Journal::Record("kestrovaext.removePlusOneButton"); }

    // Null is allowed; answers to requests made meanwhile are dropped.
    void setListener(std::shared_ptr<Listener> newListener) override { listener = std::move(newListener); }

    void showAlert(const std::string& title, const std::string& message, const std::string& positive,
                   const std::string& negative) override {
        Journal::Record("kestrovaext.showAlert", {title, message, positive, negative});
        // The copied pointer keeps the listener alive until the alert is answered, even if another
        // is set by then.
        Alert{title, message, positive, negative}.Show([asker = listener](const std::optional<std::string>& label) {
            if (!asker) return;
            // Either button's label goes to alertButtonClicked, the negative one's too. Only an
            // alert closed without a button counts as cancelled.
            label ? asker->alertButtonClicked(*label) : asker->alertButtonCanceled();
        });
    }

    void showShare(const std::string& title, const std::string& message) override {
        Journal::Record("kestrovaext.showShare", {title, message});
        // Cancelled unless the script says otherwise; any other outcome counts as shared.
        const bool isCanceled = Script::Outcome("kestrovaext.showShare", "canceled") == "canceled";
        LeaveApp(Answer([isCanceled](Listener& asker) { asker.showShareClosed(isCanceled); }));
    }

    // Differs from selectAlbum only in the call's name and in the two listener methods that
    // PickImage may choose from.
    void takePhoto(int width, int height, const std::string& fileName) override {
        PickImage("kestrovaext.takePhoto", width, height, fileName, &Listener::takePhotoSucceeded,
                  &Listener::takePhotoCanceled);
    }

    void selectAlbum(int width, int height, const std::string& fileName) override {
        PickImage("kestrovaext.selectAlbum", width, height, fileName, &Listener::selectAlbumSucceeded,
                  &Listener::selectAlbumCanceled);
    }

    void grantPermission(const std::string& permission) override {
        Journal::Record("kestrovaext.grantPermission", {permission});
        const int code = Script::Number("kestrovaext.grantPermission", Permission::kGranted);
        // Stored before the answer is due, so a listener that calls HasPermission gets the same
        // code.
        permissions[permission] = code;
        AnswerLater(Answer([code](Listener& asker) { asker.OnPermissionGranted(code); }));
    }

    int HasPermission(const std::string& permission) override {
        const auto asked = permissions.find(permission);
        // A permission not yet requested in this run may still be asked for.
        return asked == permissions.end() ? Permission::kMayAsk : asked->second;
    }

private:
    static constexpr int kMaxMediaVolume = 15;

    // Goes to the listener of this moment, though another may be set before the answer is due.
    Action Answer(std::function<void(Listener&)> tell) const {
        return [asker = listener, tell = std::move(tell)] {
            if (asker) tell(*asker);
        };
    }

    void PickImage(const std::string& call, int width, int height, const std::string& fileName,
                   void (Listener::*succeeded)(const std::string&), void (Listener::*canceled)()) {
        Journal::Record(call, {to_string(width), to_string(height), fileName});
        // The scripted outcome is itself the image's path, passed on unchanged, and an empty one
        // means cancelled. Size and file name go no further than the journal.
        const std::string path = Script::Outcome(call);
        LeaveApp(Answer([=](Listener& asker) { path.empty() ? (asker.*canceled)() : (asker.*succeeded)(path); }));
    }

    std::shared_ptr<Listener> listener;
    std::map<std::string, int> permissions;
    int mediaVolume = kMaxMediaVolume;
};

}  // namespace

KestrovaExt& KestrovaExt::Get() {
    static DesktopKestrovaExt plugIn;
    return plugIn;
}

}  // namespace device

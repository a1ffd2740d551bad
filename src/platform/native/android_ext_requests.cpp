// The requests that Android answers later: alerts, sharing, photos and permissions.
#include "engine/draw/texture.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/android_ext.h"
#include "platform/native/native_interface_manager.h"
#include "platform/tasks/task_manager.h"

namespace Kestrova::Native {
namespace {

using ApplicationUtil::IsRuntimeAndroid;
using Debugger::AssertNotEmpty;
using device::KestrovaExt;
using Text = const std::string&;

// An answered alert reports only the label of the clicked button, so the positive label is kept
// beside the callback for AnswerAlert to compare.
struct PendingAlert {
    std::string positiveButton;
    AlertCallback callback;
};

// Holds a value exactly while an alert awaits its answer; IsAlertPending and the refusal of a
// second alert rest on that. These variables are shared by the whole process and have no lock. The
// handlers use them on the main thread, so requests must be made there as well.
std::optional<PendingAlert> pendingAlert;
ShareCallback showShareCallback;
PathCallback takePhotoCallback, selectAlbumCallback;
PermissionCallback permissionGrantedCallback;

// The wait is over before the callback runs, so that it can make the next request.
template <class Callback, class Value>
void Answer(Callback& pending, const Value& value) {
    // The exchange leaves the variable empty, so a second answer to the same request finds no
    // callback to run.
    CallIfSet(std::exchange(pending, nullptr), value);
}

// Cancelling passes nullopt, which equals no string and so answers false. With the positive button
// "OK", the label "OK" answers true and "Later" answers false. The two buttons need different
// labels, since equal ones would both answer true. With no alert pending, the event is ignored.
void AnswerAlert(const std::optional<std::string>& label) {
    if (const auto alert = std::exchange(pendingAlert, std::nullopt))
        CallIfSet(alert->callback, label == alert->positiveButton);
}

// Receives the label of the clicked button, which need not be the positive one.
void alertButtonClickedEvent(Text positiveButton) {
    Console::Info("alertButtonClickedEvent: " + positiveButton);
    AssertNotEmpty(positiveButton, "AndroidExt.alertButtonClickedEvent positiveButton");
    AnswerAlert(positiveButton);
}

void alertButtonCanceledEvent() {
    Console::Info("alertCanceledEvent");
    AnswerAlert(std::nullopt);
}

void shareClosedEvent(bool isCanceled) {
    Console::Info("shareClosedEvent");
    Answer(showShareCallback, isCanceled);
}

void takePhotoSucceededEvent(Text filePath) {
    AssertNotEmpty(filePath, "AndroidExt.takePhotoSucceededEvent filePath");
    Console::Info("takePhotoSucceededEvent: " + filePath);
    Answer(takePhotoCallback, filePath);
}

// Cancelling does not run the callback, so a caller must not depend on hearing back. The next
// TakePhoto replaces the stored callback.
void takePhotoCanceledEvent() { Console::Info("takePhotoCanceledEvent: "); }

void selectAlbumSucceededEvent(Text filePath) {
    Console::Info("selectAlbumSucceededEvent: " + filePath);
    AssertNotEmpty(filePath, "AndroidExt.selectAlbumSucceededEvent filePath");
    Answer(selectAlbumCallback, filePath);
}

void selectAlbumCanceledEvent() { Console::Info("selectAlbumCanceledEvent: "); }

void OnPermissionGranted(int granted) {
    Debugger::Verbose("AndroidExt.PermissionRequestCallback : permissionGranted - {}", granted);
    Answer(permissionGrantedCallback, granted);
}

// Gives the plug-in a listener for the next request.
NativeInterfaceManager& NewListener() {
    // The local pointer ends with this function, so the returned reference is good only while the
    // plug-in holds its share. Subscribe to the events straight away and do not store the
    // reference.
    const auto listener = std::make_shared<NativeInterfaceManager>();
    KestrovaExt::Get().setListener(listener);
    return *listener;
}

// The plug-in may answer on any thread.
template <class... Arguments>
void HearOnMainThread(Event<Arguments...>& answer, void (*handler)(Arguments...)) {
    answer.Subscribe(Owner::App(), [handler](Arguments... arguments) {
        // The capture is by value. Even where an argument's type is const std::string&, the lambda
        // copies the string itself, so the queued task does not refer to text that is gone once
        // the event has returned.
        TaskManager::ExecuteOnMainThread([=] { handler(arguments...); });
    });
}

void AssertAlertTexts(std::string_view operation, Text title, Text message, Text positiveButton) {
    AssertNotEmpty(title, fmt::format("AndroidExt.{} title", operation));
    AssertNotEmpty(message, fmt::format("AndroidExt.{} message", operation));
    AssertNotEmpty(positiveButton, fmt::format("AndroidExt.{} positiveButton", operation));
}

void AssertShareTexts(Text title, Text message) {
    AssertNotEmpty(title, "AndroidExt.ShowShare title");
    AssertNotEmpty(message, "AndroidExt.ShowShare message");
}

}  // namespace

void AndroidExt::SystemAlert(Text title, Text message, Text positiveButton,
                             const std::optional<std::string>& negativeButton, AlertCallback callback) {
    // ShowAlert checks the same texts again; checking here first makes a failure name SystemAlert.
    // A missing negative button is passed on as an empty label.
    AssertAlertTexts("SystemAlert", title, message, positiveButton);
    ShowAlert(title, message, positiveButton, negativeButton.value_or(""), std::move(callback));
}

void AndroidExt::ShowAlert(Text title, Text message, Text positiveButton, AlertCallback callback) {
    ShowAlert(title, message, positiveButton, "", std::move(callback));
}

// The other alert methods end up here. The state is set and the handlers are subscribed before the
// plug-in shows anything, so even an immediate answer finds both in place.
void AndroidExt::ShowAlert(Text title, Text message, Text positiveButton, Text negativeButton, AlertCallback callback) {
    AssertAlertTexts("ShowAlert", title, message, positiveButton);
    if (pendingAlert) {
        Console::Info("alertCallBack is not null!! 2nd call is ignored..");
        // The refused caller is answered false at once, the same as for a negative button, while
        // the alert already showing keeps its own callback.
        return CallIfSet(callback, false);
    }
    // Must come before pendingAlert is set: with no plug-in to send an answer, nothing would clear
    // it, and each later alert would be refused.
    if (!IsRuntimeAndroid()) return;

    pendingAlert = PendingAlert{positiveButton, std::move(callback)};
    NativeInterfaceManager& listener = NewListener();
    HearOnMainThread(listener.onAlertButtonClicked, alertButtonClickedEvent);
    HearOnMainThread(listener.onAlertButtonCanceled, alertButtonCanceledEvent);
    KestrovaExt::Get().showAlert(title, message, positiveButton, negativeButton);
}

bool AndroidExt::IsAlertPending() { return pendingAlert.has_value(); }

void AndroidExt::ShowShare(Text title, Text message) {
    AssertShareTexts(title, message);
    if (IsRuntimeAndroid()) KestrovaExt::Get().showShare(title, message);
}

void AndroidExt::ShowShare(Text title, Text message, ShareCallback callback) {
    AssertShareTexts(title, message);
    if (!IsRuntimeAndroid()) return;
    // Replaces the callback of a share still waiting, which is then not told of its end.
    showShareCallback = std::move(callback);
    HearOnMainThread(NewListener().onShareClosed, shareClosedEvent);
    KestrovaExt::Get().showShare(title, message);
}

void AndroidExt::ShowShare(Text title, Text message, const Texture& texture, ShareCallback callback) {
    AssertShareTexts(title, message);
    // Without the permission the share goes out as text only, and the callback goes with it.
    if (!HasImageSharePermission("android.permission.WRITE_EXTERNAL_STORAGE"))
        return ShowShare(title, message, std::move(callback));

    device::ShareIntent intent{.type = "image/*", .subject = title, .title = title, .text = message};
    const auto path = Application::DataFolder() / "shot.png";
    // Each share overwrites the same file. The stream is set only when the write succeeded, so a
    // failed write leaves an intent with the texts but no link to an absent or stale picture.
    if (Files::Write(path, texture.Pixels().EncodePng())) intent.stream = "file://" + path.string();
    device::System::Get().StartActivity(intent);
}

// The player's answer comes too late for this share, but serves the next.
bool AndroidExt::HasImageSharePermission(Text permissionKey) {
    Debugger::Verbose("AndroidExt.HasImageSharePermission : permissionKey - {}", permissionKey);
    AssertNotEmpty(permissionKey, "AndroidExt.HasImageSharePermission permissionKey");
    const int code = HasPermission(permissionKey);
    // Asks with an empty callback, which also replaces the callback of a permission request still
    // waiting. The code was read before asking, so this call returns false even if the player then
    // agrees.
    if (code == device::Permission::kMayAsk) GrantPermission(permissionKey, {});
    return code == device::Permission::kGranted;
}

void AndroidExt::TakePhoto(int width, int height, Text fileName, PathCallback callback) {
    AssertNotEmpty(fileName, "AndroidExt.TakePhoto fileName");
    Debugger::Assert(width > 0, "AndroidExt.TakePhoto width instance is not above 0");
    Debugger::Assert(height > 0, "AndroidExt.TakePhoto height instance is not above 0");
    if (!IsRuntimeAndroid()) return;

    // Stored before the plug-in is called, because the success handler takes its callback from
    // here.
    takePhotoCallback = std::move(callback);
    NativeInterfaceManager& listener = NewListener();
    HearOnMainThread(listener.onTakePhotoSucceeded, takePhotoSucceededEvent);
    HearOnMainThread(listener.onTakePhotoCanceled, takePhotoCanceledEvent);
    KestrovaExt::Get().takePhoto(width, height, fileName);
}

void AndroidExt::SelectAlbum(int width, int height, Text fileName, PathCallback callback) {
    AssertNotEmpty(fileName, "AndroidExt.SelectAlbum fileName");
    if (!IsRuntimeAndroid()) return;

    // Album and photo have separate callbacks, so choosing from the album does not displace the
    // callback of a photo request.
    selectAlbumCallback = std::move(callback);
    NativeInterfaceManager& listener = NewListener();
    HearOnMainThread(listener.onSelectAlbumSucceeded, selectAlbumSucceededEvent);
    HearOnMainThread(listener.onSelectAlbumCanceled, selectAlbumCanceledEvent);
    KestrovaExt::Get().selectAlbum(width, height, fileName);
}

void AndroidExt::GrantPermission(Text permission, PermissionCallback callback) {
    Debugger::Verbose("AndroidExt.GrantPermission : {}", permission);
    permissionGrantedCallback = std::move(callback);
    AssertNotEmpty(permission, "AndroidExt.GrantPermission permission");
    // The handler passes the plug-in's code on unchanged, so the callback receives a number to
    // compare with device::Permission, not a bool.
    HearOnMainThread(NewListener().onPermissionGranted, OnPermissionGranted);
    KestrovaExt::Get().grantPermission(permission);
}

}  // namespace Kestrova::Native

#pragma once

#include "device/kestrova_ext.h"
#include "engine/base/event.h"

// Turns the plug-in's answers to one request into events, raised on the thread that the answer came on. Subscribe
// before the request is made.
class NativeInterfaceManager final : public device::NativeInterfaceListener {
public:
    void alertButtonClicked(const std::string& positiveButton) override;
    void alertButtonCanceled() override { onAlertButtonCanceled.Raise(); }
    void showShareClosed(bool isCanceled) override { onShareClosed.Raise(isCanceled); }
    void takePhotoSucceeded(const std::string& filePath) override;
    void takePhotoCanceled() override { onTakePhotoCanceled.Raise(); }
    void selectAlbumSucceeded(const std::string& filePath) override;
    void selectAlbumCanceled() override { onSelectAlbumCanceled.Raise(); }
    void OnPermissionGranted(int granted) override { onPermissionGranted.Raise(granted); }

    Event<const std::string&> onAlertButtonClicked;
    Event<> onAlertButtonCanceled;
    Event<bool> onShareClosed;
    Event<const std::string&> onTakePhotoSucceeded;
    Event<> onTakePhotoCanceled;
    Event<const std::string&> onSelectAlbumSucceeded;
    Event<> onSelectAlbumCanceled;
    Event<int> onPermissionGranted;
};

#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace device {

namespace Permission {
inline constexpr int kDenied = 0, kMayAsk = 1, kGranted = 2;
}

// How the publisher's plug-in answers, on any thread. The names are the plug-in's.
class NativeInterfaceListener {
public:
    virtual ~NativeInterfaceListener() = default;

    virtual void alertButtonClicked(const std::string& positiveButton) = 0;
    virtual void alertButtonCanceled() = 0;
    virtual void showShareClosed(bool isCanceled) = 0;
    virtual void takePhotoSucceeded(const std::string& filePath) = 0;
    virtual void takePhotoCanceled() = 0;
    virtual void selectAlbumSucceeded(const std::string& filePath) = 0;
    virtual void selectAlbumCanceled() = 0;
    virtual void OnPermissionGranted(int granted) = 0;
};

// The publisher's plug-in class, com.kestrova.kestrovaext.kestrovaext, with its WebViewChecker.
// Scripted calls: "kestrovaext.init" and ".isRotationLock" (yes, no), ".showShare" (shared, canceled), ".takePhoto" and
// ".selectAlbum" (a path; otherwise they are cancelled), ".grantPermission" (a code).
class KestrovaExt {
public:
    static KestrovaExt& Get();
    virtual ~KestrovaExt() = default;

    virtual bool init() = 0;
    virtual bool isRotationLock() = 0;
    virtual Vec2 GetDeviceSize() = 0;
    virtual int GetBundleVersionCode() = 0;
    virtual std::string GetWebViewVersion() = 0;
    // The megabytes that the process uses.
    virtual int64_t getPSS() = 0;
    virtual int GetMediaVolume() = 0;
    virtual void SetMediaVolume(int volume) = 0;

    virtual bool CanOpenURL(const std::string& url) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void OpenStore(const std::string& applicationId) = 0;
    virtual void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) = 0;
    virtual void removePlusOneButton() = 0;

    // The requests that follow are answered through this listener.
    virtual void setListener(std::shared_ptr<NativeInterfaceListener> listener) = 0;
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative) = 0;
    virtual void showShare(const std::string& title, const std::string& message) = 0;
    virtual void takePhoto(int width, int height, const std::string& fileName) = 0;
    virtual void selectAlbum(int width, int height, const std::string& fileName) = 0;
    virtual void grantPermission(const std::string& permission) = 0;
    virtual int HasPermission(const std::string& permission) = 0;
};

}  // namespace device

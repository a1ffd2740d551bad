/*
 * Passes on the plug-in's answers that carry text, either the button that was pressed or a file
 * path. Each text is checked for being empty before its event is raised; the other answers raise
 * theirs in the header.
 */
#include "platform/native/native_interface_manager.h"

#include "platform/diagnostics/debugger.h"

void NativeInterfaceManager::alertButtonClicked(const std::string& positiveButton) {
    Debugger::AssertNotEmpty(positiveButton, "NativeInterfaceManager.alertButtongClicked positiveButton");
    onAlertButtonClicked.Raise(positiveButton);
}

void NativeInterfaceManager::takePhotoSucceeded(const std::string& filePath) {
    Debugger::AssertNotEmpty(filePath, "NativeInterfaceManager.takePhotoSucceeded filepath");
    onTakePhotoSucceeded.Raise(filePath);
}

void NativeInterfaceManager::selectAlbumSucceeded(const std::string& filePath) {
    Debugger::AssertNotEmpty(filePath, "NativeInterfaceManager.selectAlbumSucceeded filepath");
    onSelectAlbumSucceeded.Raise(filePath);
}

/*
 * Holds the display's size and safe area; every change of size passes through ReportDisplaySize,
 * which announces only real ones, after both sides are stored.
 */
#include "engine/loop/application.h"
#include "engine/loop/application_state.h"
#include "engine/loop/window.h"

namespace {

constexpr float kPhoneDiagonalInches = 5.5f;

int displayWidth = 540;
int displayHeight = 960;
std::optional<Rect> safeArea;

}  // namespace

void engine::ReportDisplaySize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == displayWidth && height == displayHeight) return;
    displayWidth = width;
    displayHeight = height;
    Display::resized.Raise();
}

int Display::Width() { return displayWidth; }
int Display::Height() { return displayHeight; }
// 540 by 960 has a diagonal of about 1101 pixels, so about 200.
float Display::Dpi() { return glm::length(Size()) / kPhoneDiagonalInches; }
// An override stays as given through later resizes.
Rect Display::SafeArea() { return safeArea.value_or(Rect{{0, 0}, Size()}); }
void Display::OverrideSafeArea(Rect area) { safeArea = area; }

void Display::Resize(int width, int height) {
    if (auto* window = engine::Window::Current()) window->Resize(width, height);
    // Without a window, this alone changes the size.
    engine::ReportDisplaySize(width, height);
}

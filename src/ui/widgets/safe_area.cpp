/*
 * Measures the strips outside the safe area in pixels or world units and shifts an object inwards
 * by one of them. Without a main camera the world heights are 0, so the object stays put.
 */
#include "ui/widgets/safe_area.h"

#include "engine/loop/application.h"
#include "ui/sprites/screen_measures.h"

namespace SafeArea {
namespace {

float InWorld(float pixels) {
    return Camera::Main() ? SpriteRoot::KSTool::ConvertPixelToWorldLength(Camera::Main(), pixels) : 0;
}

}  // namespace

float TopHeightInPixel() { return Display::Height() - Display::SafeArea().max.y; }
float BottomHeightInPixel() { return Display::SafeArea().min.y; }
float TopHeight() { return InWorld(TopHeightInPixel()); }
float BottomHeight() { return InWorld(BottomHeightInPixel()); }

}  // namespace SafeArea

void SafeAreaControl::OnFirstFrame() {
    SetLocalY(LocalPosition().y + (isBottomUI ? SafeArea::BottomHeight() : -SafeArea::TopHeight()));
}

#pragma once

#include "engine/scene/component.h"

// How much a notch or a home bar takes from the window.
namespace SafeArea {

float TopHeightInPixel();
float BottomHeightInPixel();
// In the world of the main camera.
float TopHeight();
float BottomHeight();

}  // namespace SafeArea

// Moves its object clear of the top or the bottom inset, on its first frame.
class SafeAreaControl final : public Component {
public:
    explicit SafeAreaControl(bool isBottomUI = false) : isBottomUI(isBottomUI) {}

    bool isBottomUI;

private:
    void OnFirstFrame() override;
};

#pragma once

#include "style/pieces.h"

// What the game's progress bars share: a count against a maximum, as a fill and a label such as "3 / 10".
class ProgressBar : public Component {
public:
    // Takes its core, label and width from a full gauge of the style kit.
    void Drive(const style::Gauge& gauge);

    int Value() const { return currentValue; }
    // At most the maximum.
    void SetValue(int value);
    // The same, animated.
    Sequence To(int value);

    float Ratio() const { return ratio; }
    // Leaves the value and the label as they are.
    void SetRatio(float newRatio);

    // These show with the next value.
    void SetMaxValue(int value) { maxValue = value; }
    void SetLabelPrefix(std::string text) { prefix = std::move(text); }
    float AnimateDuration() const { return duration; }

    // Each may be empty. The core's pivot is its left end. `To` pulses the feedback object, or else the label.
    Handle<Sprite> core;
    Handle<Label> progressLabel;
    Handle<SceneObject> feedbackObjRootTr;
    // Up to this ratio the core is too short for its round ends, so a full one is masked instead.
    float boundaryValue = 0.084f;
    // In sprite units.
    float coreMaxWidth = 500;
    float duration = 0.5f;
    int maxValue = 1;

protected:
    ProgressBar() = default;

    float RatioOf(int value) const;

private:
    void RefreshLabel();

    std::string prefix = "NONE";
    int currentValue = 0;
    float ratio = 0;
};

// The plain bar.
class MaskProgressBar final : public ProgressBar {};

// An empty bar in the game's look.
template <std::derived_from<ProgressBar> Bar = MaskProgressBar>
Bar& AddProgressBar(SceneObject& parent, Place at, Vec2 size = {7, 0.72f}, style::Hue hue = style::Hue::Green) {
    const style::Gauge& gauge = style::AddGauge(parent, at, size, hue);
    Bar& bar = gauge.Object().Add<Bar>();
    bar.Drive(gauge);
    return bar;
}

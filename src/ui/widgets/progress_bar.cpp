/*
 * Turns a count into a fill and a label. `SetValue` and `To` cap the value at the maximum and hand
 * its ratio to `SetRatio`, which sizes the fill, at once or step by step.
 */
#include "ui/widgets/progress_bar.h"

#include "platform/diagnostics/debugger.h"

namespace {
constexpr float kPulseScale = 1.3f;
}

void ProgressBar::Drive(const style::Gauge& gauge) {
    core = gauge.fill;
    progressLabel = gauge.label;
    coreMaxWidth = core->Dimensions().x;
    // A fill narrower than it is high has no room for round ends: a core of 500 by 50 raises 0.084
    // to 0.1.
    boundaryValue = std::max(boundaryValue, core->Dimensions().y / coreMaxWidth);
    SetRatio(0);
}

void ProgressBar::SetValue(int value) {
    currentValue = std::min(value, maxValue);
    SetRatio(RatioOf(currentValue));
    RefreshLabel();
}

Sequence ProgressBar::To(int value) {
    // Changes before the tween runs, so `Value` gives the target while the fill is still moving.
    currentValue = std::min(value, maxValue);
    const auto get = [this] { return ratio; };
    const auto set = [this](float step) { SetRatio(step); };
    const Sequence sequence = Sequence(*this).Append(Tweens::To(*this, get, set, RatioOf(currentValue), duration));

    SceneObject* pulsed = feedbackObjRootTr ? feedbackObjRootTr.Get()
                          : progressLabel   ? &progressLabel->Object()
                                            : nullptr;
    if (!pulsed) return sequence;
    // From 1 whatever it finds, or a pulse that was cut short would leave the label large for good.
    const Tween pulse =
        Tweens::Between(*pulsed, 1, kPulseScale, duration / 2, [pulsed](float scale) { pulsed->SetLocalScale(scale); });
    return sequence.Join(pulse.Loops(2, LoopType::Yoyo)).CallAt(duration / 2, [this] { RefreshLabel(); });
}

void ProgressBar::SetRatio(float newRatio) {
    ratio = std::min(newRatio, 1.f);
    if (!core) return;
    const bool isMasked = ratio <= boundaryValue;
    // At width 500 and boundary 0.084, ratio 0.05 keeps the full width but shows its left 5%,
    // while 0.5 gives a width of 250, shown whole.
    core->SetDimensions({isMasked ? coreMaxWidth : coreMaxWidth * ratio, core->Dimensions().y});
    core->visiblePart.max.x = isMasked ? std::max(ratio, 0.f) : 1;
}

float ProgressBar::RatioOf(int value) const {
    if (maxValue > 0) return float(value) / maxValue;
    Debugger::Warning("The progress bar '{}' has no maximum", ObjectName());
    return 0;
}

void ProgressBar::RefreshLabel() {
    if (!progressLabel) return;
    progressLabel->SetText(fmt::format("{}{} / {}", prefix == "NONE" ? "" : prefix + "   ", currentValue, maxValue));
}

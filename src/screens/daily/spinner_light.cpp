/*
 * Runs one light show at a time on a ring of pooled lamps. SetSpinnerLight fills the ring; Run
 * then stops the current show, darkens the lamps and starts the chase or the blinking. The chase
 * reads lightningSpeed anew at each lamp, so it can be slowed while it runs.
 */
#include "screens/daily/spinner_light.h"

#include "engine/tasks/waits.h"
#include "modules/pool/pool.h"

namespace {
constexpr float kRingRadius = 4.3f;
constexpr float kFastestStep = 0.05f;
constexpr float kBlinkTime = 0.1f;
}  // namespace

void SpinnerLightWidget::Init(int idx) {
    lightIdx = idx;
    FinishLight();
}

void SpinnerLightWidget::OnLight(float dur) {
    // Ends the lamp's previous flash first, so that two never fade the same sprite.
    Tweens::CompleteOwnedBy(*light);
    Sequence(*light).Append(light->FadeTo(1, dur)).Append(light->FadeTo(0, dur));
}

void SpinnerLightWidget::FinishLight() {
    Tweens::KillOwnedBy(*light);
    light->SetAlpha(0);
}

Vec2 SpinnerLight::PlaceOf(int lamp) { return Rotated({0, kRingRadius}, -360.f / angleCount * (lamp + 0.5f)); }

void SpinnerLight::SetSpinnerLight() {
    StopRoutines();
    lightningSpeed = kFastestStep;
    spinnerLightList.clear();
    for (SceneObject* lamp : KSPool::GetUsingItems(SpinnerLightWidget::kTemplate)) KSPool::Abandon(*lamp);

    for (int idx = 0; idx < angleCount; ++idx) {
        auto* lamp = KSPool::GetItem<SpinnerLightWidget>(SpinnerLightWidget::kTemplate, Object());
        if (!lamp) return;
        lamp->Init(idx);
        lamp->SetLocalPosition(Vec3(PlaceOf(idx), -1));
        lamp->SetLocalScale(1);
        spinnerLightList.emplace_back(lamp);
    }
}

void SpinnerLight::StopLighting() {
    StopRoutines();
    for (const auto& lamp : spinnerLightList) lamp->FinishLight();
}

void SpinnerLight::Run(Routine show) {
    StopLighting();
    // On an empty ring CoChase would loop forever without reaching an await.
    if (!spinnerLightList.empty()) StartRoutine(std::move(show));
}

Routine SpinnerLight::CoChase() {
    while (true) {
        for (int i = std::ssize(spinnerLightList) - 1; i >= 0; --i) {
            // Six steps up and six down last as long as one round of 12 lamps: at 0.05 a lamp, 0.3
            // seconds each way and 0.6 a round.
            spinnerLightList[i]->OnLight(lightningSpeed * 6);
            co_await Delay(lightningSpeed);
        }
    }
}

Routine SpinnerLight::CoBlink() {
    for (int lit = 0;; lit = 1 - lit) {
        for (const auto& lamp : spinnerLightList)
            lamp->LightIdx() % 2 == lit ? lamp->OnLight() : lamp->OffLight(kBlinkTime);
        co_await Delay(kBlinkTime);
    }
}

#pragma once

#include "engine/draw/sprite.h"
#include "modules/pool/recycler.h"

// One pooled lamp of the spinner.
class SpinnerLightWidget final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "spinnerLightWidget";

    void Init(int idx);
    int LightIdx() const { return lightIdx; }

    void OnLight() { light->FadeTo(1, 0.1f); }
    // On and off again, each in that time.
    void OnLight(float dur);
    void OffLight(float dur) { light->FadeTo(0, dur); }
    void FinishLight();

    Handle<Sprite> light;

private:
    int lightIdx = 0;
};

// The ring of lamps around the wheel: they chase each other while it turns, and blink once it stands.
class SpinnerLight final : public Component {
public:
    static constexpr int angleCount = 12;
    // Between two slots.
    static Vec2 PlaceOf(int lamp);

    // Puts up a fresh ring, dark.
    void SetSpinnerLight();
    void ShowLighting() { Run(CoChase()); }
    void FinishAnaimation() { Run(CoBlink()); }
    void StopLighting();
    // Seconds from one lamp of the chase to the next.
    void SetLightningSpeed(float speed) { lightningSpeed = speed; }

private:
    void Run(Routine show);
    Routine CoChase();
    Routine CoBlink();

    float lightningSpeed = 0;
    std::vector<Handle<SpinnerLightWidget>> spinnerLightList;
};

#include "modules/kit/color_button.h"

#include "engine/base/random.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "modules/meshes/plane_objects.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr Color kRandomColors[] = {Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF),
                                   Color::Hex(0x00FFFF), Color::Hex(0xFF00FF), Color::Hex(0xFFEB04)};

}  // namespace

template <class... Kinds>
void ColorButton::FindTargets() {
    const auto add = [this](auto* part) {
        if (!part) return;
        targets.push_back({WhileAlive(*part, [part](Color& color) { color = part->GetColor(); }),
                           WhileAlive(*part, [part](Color color) { part->SetColor(color); })});
    };
    (add(targetObject->Get<Kinds>()), ...);
}

void ColorButton::OnCreated() {
    if (!Debugger::Assert(button && targetObject, "ColorButton needs a button and a target")) return;
    subscriptions += button->down.Subscribe([this] {
        DrawDownColor();
        Tint(downColor);
    });
    subscriptions += button->up.Subscribe([this] { Tint(upColorOriginal ? originalColor : upColor); });
    FindTargets<Sprite, Label, PlaneRoundSpotObject, PlaneMeshObject>();
    DrawDownColor();
}

void ColorButton::SetOriginalColor() {
    for (const Tintable& target : targets) target.read(originalColor);
}

void ColorButton::DrawDownColor() {
    if (randomColor) downColor = kRandomColors[Random::Range(0, static_cast<int>(std::size(kRandomColors)))];
}

void ColorButton::Tint(Color color) {
    for (const Tintable& target : targets) target.write(color);
}

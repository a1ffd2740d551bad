/*
 * Gives a sprite a tinted copy as a child, and a label a shadow through its text style. Both are
 * brought up to date late in each frame, so changes to the sprite, the label or the effect are
 * picked up without a call.
 */
#include "ui/kits/canvas/shadow.h"

#include "engine/draw/label.h"

namespace {

constexpr float kBehind = 0.001f;

}  // namespace

void Shadow::OnLateFrame() {
    if (const auto* sprite = Object().Get<Sprite>()) Follow(*sprite);
    if (auto* label = Object().Get<Label>()) {
        TextStyle style = label->Style();
        // The style takes the offset as a fraction of the text size: a distance of 2 at size 40
        // becomes 0.05.
        style.shadowOffset = effectDistance / style.size;
        style.shadowColor = effectColor;
        if (style != label->Style()) label->SetStyle(std::move(style));
    }
}

void Shadow::Follow(const Sprite& sprite) {
    if (!copy) copy = Object().AddChild("shadow").Add<Sprite>();
    if (copy->SpriteName() != sprite.SpriteName()) copy->SetSprite(sprite.SpriteName());
    copy->SetSize(sprite.Size());
    copy->pivot = sprite.pivot;
    copy->borderScale = sprite.borderScale;
    // The shadow fades along with its sprite: 0.5 under a sprite of alpha 0.4 gives 0.2.
    copy->SetColor(effectColor.WithAlpha(effectColor.a * sprite.Alpha()));
    copy->SetLocalPosition(Vec3(effectDistance, kBehind));
}

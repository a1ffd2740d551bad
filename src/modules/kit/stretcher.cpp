/*
 * Fits its object to the camera's view once, on the first frame. Sliced and tiled sprites are
 * given a new size, which scaling could not do without distorting their borders or tiles; other
 * drawables are scaled to fill the view.
 */
#include "modules/kit/stretcher.h"

#include "engine/draw/sprite.h"
#include "platform/diagnostics/debugger.h"

namespace {

bool IsSlicedOrTiled(const Sprite& sprite) {
    if (sprite.fill == Sprite::Fill::Tile) return true;
    const SpriteInfo* info = SpriteInfo::Find(sprite.SpriteName());
    return info && info->border.left + info->border.top + info->border.right + info->border.bottom > 0;
}

}  // namespace

void Stretcher::OnFirstFrame() {
    const auto* drawable = Object().Get<Drawable>();
    if (!cam) cam = Camera::Of(*this);
    if (!drawable || !Debugger::Assert(bool(cam), "Stretcher has no camera")) return;

    if (auto* sprite = Object().Get<Sprite>(); sprite && IsSlicedOrTiled(*sprite))
        return sprite->SetSize(Stretched(sprite->Size()));
    // The scale is reset first so that the bounds are measured without it: a size of 2 by 4 in a
    // view of 10 by 8 gives a scale of 5 by 2.
    SetLocalScale(1);
    const Vec2 size = drawable->WorldBounds().Size();
    if (size.x > 0 && size.y > 0) SetLocalScale(Vec3(cam->ViewSize() / size, 1));
}

Vec2 Stretcher::Stretched(Vec2 size) const {
    const Vec2 view = cam->ViewSize();
    const bool keepsItsHeight = view.y <= cam->orthographicSize * 2;
    switch (side) {
        case STRETCH_SIDE::VIRTICAL: return {size.x, keepsItsHeight || rateMaintain ? view.y : size.y};
        // Keeping the rate, 4 by 2 in a view 12 wide becomes 12 by 6; a width of 0 keeps the
        // height and avoids the division.
        case STRETCH_SIDE::HORIZONTAL: return {view.x, rateMaintain && size.x > 0 ? size.y * view.x / size.x : size.y};
        case STRETCH_SIDE::BOTH: break;
    }
    return view;
}

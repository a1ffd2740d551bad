/*
 * Keeps a row of forest panels covering the camera's view, with snow for Christmas. Refresh runs
 * on activation and late in every frame, and compares the resolved backdrop and the view with what
 * was laid out last. Only a difference leads on to Cover and to the snow's switch, so a new window
 * size or theme is picked up without anyone announcing it.
 */
#include "style/scenery.h"

#include "engine/scene/camera.h"
#include "style/calm_scenery.h"
#include "style/effects.h"
#include "style/theme.h"

namespace style {
namespace {

const Vec2 kPanelSize{15, 20};
// Neighbours overlap by a hair, so that rounding never opens a seam.
constexpr float kOverlap = 0.01f;

// Marks a scenery in which no snow falls.
class Calm final : public Component {};

Backdrop Resolved(Backdrop backdrop) {
    if (backdrop != Backdrop::Themed) return backdrop;
    // An unbound port counts as not chosen and gives Dawn.
    return isChristmasChosen && isChristmasChosen() ? Backdrop::Christmas : Backdrop::Dawn;
}

std::string PictureOf(Backdrop backdrop) {
    switch (backdrop) {
        case Backdrop::Christmas: return "scenery_christmas";
        case Backdrop::Dusk: return "scenery_dusk";
        default: return "scenery_dawn";
    }
}

}  // namespace

void Scenery::SetBackdrop(Backdrop newBackdrop) {
    backdrop = newBackdrop;
    // Before that, storing the value is enough, since activation refreshes.
    if (IsRunning()) Refresh();
}

void Scenery::OnCreated() {
    const Building building;
    panels = Object().AddChild("panels");
    snowfall = AddSnowfall(Object()).Object();
    snowfall->SetActive(false);
}

void Scenery::Refresh() {
    const Camera* camera = Camera::Of(*this);
    const Vec2 view = camera ? camera->ViewSize() : Camera::kDesignSize;
    const Backdrop wanted = Resolved(backdrop);
    // The first call always gets past this, because shown starts as Themed and a resolved backdrop
    // never is.
    if (wanted == shown && view == coveredView) return;

    shown = wanted;
    coveredView = view;
    Cover(view);
    snowfall->SetActive(shown == Backdrop::Christmas && !Object().Get<Calm>());
}

// The middle panel has the sun or moon. Those beside it are mirrored in turn, so that their edges always match.
void Scenery::Cover(Vec2 view) {
    const Vec2 size = kPanelSize * (view.y / kPanelSize.y);
    const float step = size.x - kOverlap;
    // Panels needed on each side of the middle one. With a view of 40 by 20 a panel is 15 wide, 25
    // are left to cover, and one on each side is enough, three in all.
    const int perSide = int(std::ceil(std::max(0.f, view.x - size.x - kOverlap) / 2 / step));
    while (panels->ChildCount() < 2 * perSide + 1) panels->AddChild("panel").Add<Sprite>();

    // Panels are kept when the view narrows, and the surplus at the end is hidden. A panel can
    // thus change its column, so its place, mirroring and picture are all set anew.
    int column = -perSide;
    for (SceneObject* panel : panels->Children()) {
        panel->SetActive(column <= perSide);
        panel->SetLocalX(column * step);
        panel->SetLocalScale({column % 2 == 0 ? 1 : -1, 1, 1});
        Sprite& picture = *panel->Get<Sprite>();
        picture.SetSprite(PictureOf(shown) + (column == 0 ? "" : "_side"));
        picture.SetSize(size);
        ++column;
    }
}

Scenery& AddScenery(SceneObject& parent, Backdrop backdrop) {
    return parent.AddChild("scenery", {0, 0, 50}).Add<Scenery>(backdrop);
}

Scenery& AddCalmScenery(SceneObject& parent) {
    const Building building;
    Scenery& scenery = AddScenery(parent);
    // Refresh looks for the mark only when something has changed, so it must be here before the
    // first Refresh or the snow could start.
    scenery.Object().Add<Calm>();
    return scenery;
}

}  // namespace style

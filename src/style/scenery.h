#pragma once

#include "engine/draw/sprite.h"

namespace style {

// Themed is Dawn or Christmas, as the player has chosen, and follows a change at once. Dusk is for extreme levels.
enum class Backdrop { Themed, Dawn, Christmas, Dusk };

// The forest behind a screen. It fills any window: a tall one enlarges the picture, a wide one continues it sideways.
class Scenery final : public Component {
public:
    explicit Scenery(Backdrop backdrop) : backdrop(backdrop) {}

    void SetBackdrop(Backdrop newBackdrop);

protected:
    void OnCreated() override;
    void OnActivated() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    void Refresh();
    void Cover(Vec2 view);

    Backdrop backdrop;
    // What the panels were last laid out for.
    Backdrop shown = Backdrop::Themed;
    Vec2 coveredView;
    Handle<SceneObject> panels, snowfall;
};

// It lies 50 behind its parent, which must be centred on the camera.
Scenery& AddScenery(SceneObject& parent, Backdrop backdrop = Backdrop::Themed);

}  // namespace style

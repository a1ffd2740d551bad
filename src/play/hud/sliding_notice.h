#pragma once

#include "engine/scene/scene_object.h"
#include "style/palette.h"

// A banner that drops from the top of the window with an offer to play something else.
class SlidingNotice : public Component {
public:
    // Out of view at once.
    void Init();
    void ShowAnimation();
    void StopAnimation();
    bool IsOpen() const { return isOpen; }

    Handle<SceneObject> root;
    float fromY = 0, toY = 0;

protected:
    SlidingNotice(const char* showId, const char* hideId) : showId(showId), hideId(hideId) {}

private:
    void KillSlides();

    // Of its two tweens.
    const char *showId, *hideId;
    bool isOpen = false;
};

struct NoticeSpec {
    std::string icon, text;
    // The button reads "Play".
    std::string buttonName;
    style::Hue hue;
    Action onPlay;
};
// The notice's object stands on the window's top edge.
void BuildNotice(SlidingNotice& notice, NoticeSpec recipe);

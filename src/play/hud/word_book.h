#pragma once

#include "engine/draw/sprite.h"
#include "play/board/letter_grid.h"

// The button of the book that collects hidden or extra words.
class WordBook final : public Component {
public:
    // Closed and still; letters on their way never arrive.
    void Init();

    // Shows the notice, and wobbles, while the gauge is full.
    void CheckHiddenWordGauge();
    Sequence AnimateGlowOnHiddenWordBook();
    void AnimateHiddenWordBookJelly(bool isLoop);
    void ResetHiddenWordBookJellyAnimation(bool isAnimate);

    struct Flight {
        float delay = 0;
        // The tiles were dragged from the word's end.
        bool isReverse = false;
        std::optional<float> endScale;
        Action onComplete;
    };
    // The book opens, and copies of the letters fly into it.
    void Collect(Tiles letters, Flight flight);
    Sequence PlayExWordBookShake();

    Vec3 HiddenWordBookPosition() const { return extraWordBookClosed->Position(); }
    Rect HiddenWordBookBound() const { return extraWordBookClosed->WorldBounds(); }

    std::function<bool()> isGaugeFull;

    Handle<Sprite> extraWordBookClosed, extraWordBookOpened, hiddenWordGlow;
    Handle<SceneObject> hiddenWordNoticeIcon;

private:
    bool IsGaugeFull() const { return isGaugeFull && isGaugeFull(); }
    void SetOpen(bool isOpen);
    Sequence Glow();

    int wordsInFlight = 0;
    Tween hiddenWordBookJellyAni;
    Scope animations;
};

#pragma once

#include <string>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/scene/collider.h"
#include "modules/pool/recycler.h"

namespace ProMode {

// One tile of a word to find: blank until a hint, the wand or the word's find opens it. The tile of a space is only a
// gap, and counts as open.
class KeywordLetterBase : public KSRecycler {
public:
    void Init(char letter, float scale);
    void Release() override;

    const std::string& Text() const { return label->Text(); }
    bool IsOpen() const { return isOpen; }

    virtual Sequence PlayStartAnimation();
    // These take over from any animation that still runs.
    virtual Sequence AnimateOpenLetter(Color markingColor);
    virtual Sequence AnimateOpenByHintItem();
    Sequence AnimateOpenByWandItem() { return AnimateOpenByHintItem(); }

    // Only a closed tile offers itself to the wand.
    void SetActiveInputMode(bool isActive) { collider->SetEnabled(isActive && !isOpen); }
    Tween AnimateColorForBlank(Color toColor, float duration) { return blank->ColorTo(toColor, duration); }

    // Carries the tile's scale, which flying coins must not share.
    Handle<SceneObject> body;
    Handle<Sprite> blank, fill;
    Handle<Label> label;
    // The fill and the label.
    Handle<SceneObject> answerRootTr;
    Handle<BoxCollider> collider;

protected:
    static constexpr float kTurnSeconds = 0.3f;

private:
    Sequence Open(Color fillColor, Color labelColor);

    bool isOpen = false;
    Scope animation;
};

class KeywordLetter final : public KeywordLetterBase {
public:
    static constexpr char kTemplate[] = "PMKeywordLetter";
};

}  // namespace ProMode

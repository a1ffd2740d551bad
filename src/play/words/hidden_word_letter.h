#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "modules/pool/recycler.h"

class StarIcon;

// One slot of a hidden word: covered until a found word brings its letter.
class HiddenWordLetter final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "HiddenWordLetter";

    static HiddenWordLetter& Create(char letter, SceneObject& parent);
    // Calls its flights off; a reward that was on its way to the wallet is still paid.
    void Release() override;

    const std::string& Text() const { return label->Text(); }
    bool IsOpen() const { return isOpen; }
    bool IsStarLetter() const { return starIcon->IsActiveSelf(); }
    static float GetRenderedWidth();

    // The cover keeps its own tint and takes only the alpha.
    void SetStyle(Color color, std::optional<float> fontSize = {});
    void SetFont(const Font& font) { label->SetFont(font); }
    void SetActiveStarIcon(bool isActive) { starIcon->SetActive(isActive); }

    void OpenLetter();
    // Makes way for the whole word; only the star stays.
    void OpenLetterForMarking();
    // The slot counts as open from the start.
    Sequence AnimateOpenLetter();
    void StopAnimateOpenLetter();

    Sequence PlayStartAnimation();
    Sequence AnimateSuccessFadeOut();
    Sequence AnimateRegenFadeIn();
    Sequence AnimateSuccessCheckOnly();

    // The star jumps up and fades.
    void GetStar(float delay, Action onComplete = {});
    // The star turns into a coin, which passes over `mergePos` and drops into the jar at `toPos`.
    Sequence GetCoinForCoinJar(Vec3 toPos, Vec3 mergePos, float delay, SceneObject& parent, Action onComplete = {});
    // The star turns into a coin that is paid into the wallet at once and flies to `toPos`: a high jump for a large
    // reward, or a low one.
    void GetCoin(Vec3 toPos, Vec3 mergePos, float delay, Action onComplete = {});
    void GetCoin2(Vec3 toPos, Vec3 mergePos, float delay, Action onComplete = {});

    Handle<Label> label;
    Handle<Sprite> blank, starIcon;
    // What an uncovered letter lies on.
    Handle<Sprite> plate;

private:
    struct Payout {
        float jumpY, mergeHeight;
        int coins;
    };

    void Init(char letter);
    Sequence JumpStar(float toY, float delay);
    void PayOut(Payout payout, Vec3 toPos, Vec3 mergePos, float delay, Action onComplete);

    bool isOpen = false;
    Sequence opening;
    Handle<StarIcon> flyingStar;
};

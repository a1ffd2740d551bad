/*
 * Shows one word of the list and the line that strikes it. Init sets up the unfound look; the
 * other methods change the text and the line from there, and the fade ends by putting both back at
 * rest, so a faded label needs no further reset.
 */
#include "play/words/word_label.h"

#include "data/visual_config.h"

namespace {

const Vec3 kRestingPlace{0, 0, -3};
constexpr float kStrikeOverhang = 0.12f;

Color CheckedColor() { return VisualConfig::Instance().keywordCheckedColor; }

}  // namespace

void WordLabel::Init(const std::string& word, float fontSize) {
    SetLocalPosition(kRestingPlace);
    text->SetText(word);
    text->SetFontSize(fontSize);
    text->SetColor(VisualConfig::Instance().keywordColor);
    strike->SetActive(false);
}

// Text 2 wide measures 2.24, with 0.12 added at both ends.
float WordLabel::Width() const { return text->RenderedWidth() + 2 * kStrikeOverhang; }

void WordLabel::StrikeThrough(Color color, bool isImmediately) {
    const float thickness = strike->Size().y;
    strike->SetActive(true);
    strike->SetColor(color);
    strike->SetLocalX(-Width() / 2);
    // The animated line starts as a dot, as wide as it is thick, and grows from there.
    strike->SetSize({isImmediately ? Width() : thickness, thickness});
    if (!isImmediately) strike->SizeTo({Width(), thickness}, 0.2f);
}

Tween WordLabel::AnimateCheck() { return text->ColorTo(CheckedColor(), 0.2f); }

Sequence WordLabel::AnimateFadeOut(std::optional<Ease> riseEase) {
    const Tween rise = LocalMoveYTo(0.5f, 0.6f);
    if (riseEase) rise.SetEase(*riseEase);
    return Sequence(*this)
        .Append(text->ColorTo(CheckedColor().WithAlpha(0), 0.4f))
        .Join(strike->FadeTo(0, 0.4f).SetEase(Ease::InQuad))
        .Join(rise)
        .Call([this] {
            // Runs after the rise, which at 0.6 seconds outlasts both fades.
            SetLocalPosition(kRestingPlace);
            text->SetColor(CheckedColor());
            strike->SetAlpha(1);
        });
}

/*
 * Builds a hidden word as a row of pooled letter slots, with a whole-word label that stays
 * switched off until the word is found or complete. Init lays the slots out before it sizes the
 * glow, because the glow depends on the width measured there. Slots open one by one on their own;
 * EnableMarking and AnimateOpenComplete then make the row give way to the label. Release gives up
 * the slots before the entry itself is recycled.
 */
#include "play/words/hidden_word.h"

#include "data/visual_config.h"
#include "modules/pool/pooled.h"
#include "play/words/word_label.h"

namespace {

// In sprite units, for each world unit of the word.
constexpr float kGlowWidth = 76;

}  // namespace

HiddenWord& HiddenWord::Create(const Data::Keyword& data, SceneObject& parent) {
    auto& word = TakeFromPool<HiddenWord>(parent);
    word.Init(data);
    return word;
}

void HiddenWord::Init(const Data::Keyword& data) {
    KeywordBase::Init(data);
    isStarBonus = false;
    SetLetters(data.text);
    openEffect->SetActive(false);
    HidewholeKeywordLabel();
    glowImage->SetDimensions({renderedWidth * kGlowWidth, glowImage->Dimensions().y});
    // The glow is sized by the slots' centres; its holder stretches it past their ends.
    glowImage->Parent()->SetLocalScale({(NaturalWidth() + 0.4f) / std::max(glowImage->Size().x, 0.1f), 1, 1});
    glowImage->SetActive(false);
}

// A space gets no slot but still moves x on, except before the first slot, so the row starts at 0.
// With a gap of 1, "AB CD" puts slots at 0, 1, 3 and 4 and leaves renderedWidth at 4. Indices into
// the row therefore count slots, not characters of the text.
void HiddenWord::SetLetters(const std::string& text) {
    const VisualConfig& config = VisualConfig::Instance();
    renderedWidth = 0;
    float x = 0;
    for (const char character : text) {
        if (character != ' ') {
            auto& slot = HiddenWordLetter::Create(character, *lettersRoot);
            slot.SetStyle(config.keywordColor, config.keywordFontSize);
            slot.SetLocalPosition({x, 0, -0.1f});
            letters.push_back(slot);
            renderedWidth = x;
        }
        if (!letters.empty()) x += HiddenWordLetter::GetRenderedWidth();
    }
    // Centres the row on the origin: a renderedWidth of 4 shifts it by -2.
    lettersRoot->SetLocalPosition({-renderedWidth / 2, 0});
    openEffect->SetLocalScale({static_cast<float>(text.size()) * 1.5f, 2, 1});
    wholeKeywordLabel->Init(text, config.keywordFontSize);
}

void HiddenWord::Release() {
    openEffect->SetActive(false);
    AbandonAll(letters);
    KeywordBase::Release();
}

HiddenWordLetter* HiddenWord::At(int index) const {
    return index >= 0 && index < Length() ? letters[index].Get() : nullptr;
}

HiddenWord::Slots HiddenWord::GetLetters(bool isWithOutOpen) const {
    // The filter works on a copy, so the word's own row stays whole.
    Slots slots = letters;
    if (isWithOutOpen) std::erase_if(slots, [](const auto& slot) { return slot->IsOpen(); });
    return slots;
}

HiddenWord::Slots HiddenWord::GetStarLetters() const {
    Slots slots = letters;
    std::erase_if(slots, [](const auto& slot) { return !slot->IsStarLetter(); });
    return slots;
}

// Adds half a slot beyond each of the two end centres.
float HiddenWord::NaturalWidth() const { return renderedWidth + HiddenWordLetter::GetRenderedWidth(); }

void HiddenWord::SetFont(const Font& font) {
    for (const auto& slot : letters) slot->SetFont(font);
}

void HiddenWord::SetColor(Color color) {
    for (const auto& slot : letters) slot->SetStyle(color);
}

void HiddenWord::EnableMarking(bool isImmediately) {
    isMarked = true;
    glowImage->SetActive(false);
    // This path switches the slots off, stars included. The other one keeps them active with only
    // their stars showing, so that those can still be played out.
    if (isImmediately) return AnimateOpenComplete(true);
    for (const auto& slot : letters) slot->OpenLetterForMarking();
    wholeKeywordLabel->SetActive(true);
}

Sequence HiddenWord::PlayStartAnimation() {
    const Sequence start = PopIn();
    for (const auto& slot : letters) start.Join(slot->PlayStartAnimation());
    return start;
}

Sequence HiddenWord::AnimateRegenFadeIn() {
    // The whole entry fades, since its stars, plates or whole word may be what shows.
    SetOpacity(0);
    const Sequence fade = Sequence(*this).Append(OpacityTo(1, 0.5f));
    for (const auto& slot : letters) fade.Join(slot->AnimateRegenFadeIn());
    return fade;
}

Sequence HiddenWord::AnimateGlow() {
    // A found word keeps its glow off, though the sequence still runs its four passes of 1 s. The
    // even number of passes ends it at the scale and alpha it began with.
    glowImage->SetActive(!isMarked);
    glowImage->SetColor(Color::White().WithAlpha(0));
    glowImage->SetLocalScale(1);
    return Sequence(*this)
        .Append(glowImage->ScaleTo({1.1f, 1.1f, 0.8f}, 1))
        .Join(glowImage->FadeTo(0.7f, 0.8f))
        .Loops(4, LoopType::Yoyo)
        .OnComplete([this] { glowImage->SetActive(false); });
}

void HiddenWord::AnimateOpenComplete(bool withOutEffect) {
    if (!withOutEffect) openEffect->SetActive(true);
    for (const auto& slot : letters) slot->SetActive(false);
    wholeKeywordLabel->SetActive(true);
}

void HiddenWord::HidewholeKeywordLabel() { wholeKeywordLabel->SetActive(false); }

/*
 * Shows an entry whose word can be read from the start, drawn by a single word label. Init runs
 * the base's reset first, which also stores the data that Text reads, and then fills the label.
 */
#include "play/words/keyword.h"

#include "data/visual_config.h"
#include "modules/pool/pooled.h"
#include "platform/diagnostics/debugger.h"
#include "play/words/word_label.h"

namespace {

// Longer texts are set smaller.
constexpr size_t kLongestAtFullSize = 7;

}  // namespace

Keyword& Keyword::Create(const Data::Keyword& data, SceneObject& parent) {
    auto& keyword = TakeFromPool<Keyword>(parent);
    keyword.Init(data);
    return keyword;
}

void Keyword::Init(const Data::Keyword& data) {
    KeywordBase::Init(data);
    // Eight bytes of text or more get 0.8 of the configured size: 40 becomes 32, while seven stay
    // at 40.
    label->Init(data.text,
                VisualConfig::Instance().keywordFontSize * (data.text.size() > kLongestAtFullSize ? 0.8f : 1));
}

float Keyword::GetRenderedWidth() const {
    Debugger::Log("------ Keyword GetRenderedWidth!!");
    return label->text->RenderedWidth();
}

float Keyword::NaturalWidth() const { return label->Width(); }

void Keyword::SetFont(const Font& font) { label->text->SetFont(font); }

void Keyword::SetColor(Color color) { label->text->SetColor(color); }

Sequence Keyword::PlayStartAnimation() {
    // The colour goes before the alpha, since a colour brings an alpha of its own.
    if (isMarked) SetColor(VisualConfig::Instance().keywordCheckedColor);
    label->text->SetAlpha(0);
    return PopIn().Join(label->text->FadeTo(1, 0.3f));
}

Sequence Keyword::AnimateRegenFadeIn() {
    // Two passes of 0.25 s swell the entry and bring it back within the colour change.
    return Sequence(*this)
        .Append(label->text->ColorTo(VisualConfig::Instance().keywordColor, 0.5f))
        .Join(ScaleTo(1.4f, 0.25f).Loops(2, LoopType::Yoyo));
}

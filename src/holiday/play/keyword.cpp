/*
 * Shows the words of a mission in a fixed pool of places. KeywordPage hands texts to places in
 * order, and each Keyword resets itself, pops in and is struck through when found.
 */
#include "holiday/play/keyword.h"

#include "data/visual_config.h"

namespace HolidayMode {

void Keyword::Init(const std::string& text) {
    marking.Renew();
    isMarked = false;
    label->Init(text, VisualConfig::Instance().keywordFontSize);
    label->SetLocalScale(1);
    openEffect->SetActive(false);
    // Wide enough for the word: six characters give a width of 9.
    openEffect->SetLocalScale({1.5f * text.size(), 2, 1});
}

void Keyword::EnableMarking(Color lineColor) {
    isMarked = true;
    openEffect->SetActive(true);
    label->StrikeThrough(lineColor, false);
    // Two yoyo loops grow the word to 1.4 and bring it back, one second in all.
    Sequence(marking)
        .Append(label->ScaleTo(1.4f, 0.5f).Loops(2, LoopType::Yoyo))
        .Join(label->text->ColorTo(VisualConfig::Instance().keywordCheckedColor, 0.5f));
}

Sequence Keyword::PlayStartAnimation() {
    SetLocalScale(0);
    SetOpacity(0);
    return Sequence(*this).Append(ScaleTo(1, 0.3f).SetEase(Ease::OutBack)).Join(OpacityTo(1, 0.3f));
}

std::vector<Handle<Keyword>> KeywordPage::Init(std::span<const std::string> keywordsStrs) {
    std::vector<Handle<Keyword>> taken;
    for (const auto& keyword : keywords) {
        // The places taken so far are also the index of the next text. With three texts, the
        // fourth place is hidden.
        keyword->SetActive(taken.size() < keywordsStrs.size());
        if (!keyword->IsActiveSelf()) continue;
        keyword->Init(keywordsStrs[taken.size()]);
        taken.push_back(keyword);
    }
    return taken;
}

}  // namespace HolidayMode

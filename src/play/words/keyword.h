/*
 * Declares an entry drawn by one label. WholeWord lends that label to the base, which strikes it
 * through, ticks it or fades it.
 */
#pragma once

#include "play/words/keyword_base.h"

// An entry that shows its word from the start.
class Keyword final : public KeywordBase {
public:
    static constexpr char kTemplate[] = "Keyword";

    static Keyword& Create(const Data::Keyword& data, SceneObject& parent);

    std::string Text() const override { return Word().text; }
    float GetRenderedWidth() const override;
    float NaturalWidth() const override;
    void SetFont(const Font& font) override;
    void SetColor(Color color) override;
    // No slots have to make way here, so the immediate and the animated case are the same.
    void EnableMarking(bool) override { isMarked = true; }
    Sequence PlayStartAnimation() override;
    Sequence AnimateRegenFadeIn() override;

    Handle<WordLabel> label;

private:
    void Init(const Data::Keyword& data) override;
    WordLabel& WholeWord() const override { return *label; }
};

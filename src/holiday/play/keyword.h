#pragma once

#include <span>

#include "play/words/word_label.h"

namespace HolidayMode {

// One of the fixed places in a mission's list of words.
class Keyword final : public Component {
public:
    void Init(const std::string& text);
    // Found: struck through in the colour of its line.
    void EnableMarking(Color lineColor);
    Sequence PlayStartAnimation();

    const std::string& Text() const { return label->text->Text(); }
    bool IsMarked() const { return isMarked; }

    Handle<WordLabel> label;
    Handle<SceneObject> openEffect;

private:
    bool isMarked = false;
    Scope marking;
};

// A set of such places, of which a list takes the first.
class KeywordPage final : public Component {
public:
    // Hides the rest. Gives the places taken; texts beyond the last place are left out.
    std::vector<Handle<Keyword>> Init(std::span<const std::string> keywordsStrs);

    std::vector<Handle<Keyword>> keywords;
};

}  // namespace HolidayMode

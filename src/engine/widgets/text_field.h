#pragma once

#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/widgets/touch_item.h"

// One line of typed text with a caret. A click on the TouchItem of its object gives it the keyboard; Return or a press
// elsewhere ends the edit.
class TextField final : public Component {
public:
    enum class Content { Any, Integer, Decimal };

    // The field that has the keyboard, if any.
    static TextField* Focused();

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    void SetTextSilently(std::string newText);
    void Focus();
    void Blur();

    Handle<Label> label;
    // Shown while the text is empty.
    Handle<Label> placeholder;
    Content content = Content::Any;
    // In characters; 0 sets no limit.
    int maxLength = 0;

    Event<const std::string&> changed;
    Event<const std::string&> editEnded;

private:
    void OnCreated() override;
    void OnFirstFrame() override { ShowText(); }
    void OnFrame() override;
    void OnDeactivated() override { Blur(); }

    void Type(std::string_view typed);
    void OnKey(Key key);
    void Edit(const std::u32string& characters, size_t newCaretIndex);
    void ShowText();
    void ShowCaret();

    std::string text;
    // In characters.
    size_t caretIndex = 0;
    Handle<Drawable> caret;
    double blinkStart = 0;
};

/*
 * Lays out captioned controls row by row and ties some of them to variables. Each adding method
 * takes the next row from a running count, so the order of calls fixes the layout. A bound control
 * writes to its variable when it changes and reads it back when refreshed is raised, which happens
 * on activation and after each button's action.
 */
#include "devtools/widgets/form.h"

#include "engine/base/strings.h"

namespace {

// Of the form's width of 9.6 this leaves 3.6 for the caption, and of the row's height of 1.08 a
// gap of 0.14.
const Vec2 kControlSize{6, 0.94f};
constexpr float kLeft = -Form::kWidth / 2;
constexpr float kButtonGap = 0.2f;
// The numbers in these forms are sizes, counts and level numbers.
constexpr int kMostDigits = 3;

// Drops blank pieces, so "a, ,b," gives "a" and "b", and blank text gives an empty list.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string& piece : Strings::Split(text, ','))
        if (std::string word = Strings::Trim(piece); !word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace

// The middle of the row, downwards from the origin: -0.54, then -1.62. Each call uses up a row, so
// call it once per row.
float Form::NextRow() { return -kRowHeight * (rowCount++ + 0.5f); }

// The control's place is centred at x 1.8 and reaches from -1.2 to the right edge at 4.8. The
// caption starts at -4.8 and is fitted to 3.5, which ends it 0.1 before the control.
Vec2 Form::NextCaptionedRow(const std::string& caption) {
    const float y = NextRow();
    style::AddLabel(Object(), caption, {kLeft, y},
                    style::Body().Sized(0.4f).Left().Fitted(kWidth - kControlSize.x - 0.1f));
    return {(kWidth - kControlSize.x) / 2, y};
}

void Form::AddHeading(std::string text) {
    style::AddLabel(Object(), std::move(text), {kLeft, NextRow() - 0.1f},
                    style::Heading().Colored(style::kBlue).Left());
}

Label& Form::AddNote() {
    style::Type type = style::Note().Sized(0.4f).Fitted(kWidth);
    // A note can show typed text, such as the solver's sheet name, which must not be read as
    // markup.
    type.isRich = false;
    return style::AddLabel(Object(), "", {0, NextRow()}, type);
}

TextField& Form::AddField(const std::string& caption, TextField::Content content) {
    TextField& field = style::AddTextField(Object(), caption, NextCaptionedRow(caption), kControlSize);
    field.content = content;
    return field;
}

Toggle& Form::AddCheckbox(const std::string& caption) {
    // Moves the box from the middle of the control's place to 0.4 inside its left end.
    return style::AddCheckbox(Object(), caption, NextCaptionedRow(caption) - Vec2(kControlSize.x / 2 - 0.4f, 0));
}

// The row's right end stays free for a read-out.
Slider& Form::AddSlider(const std::string& caption, float min, float max) {
    return style::AddSlider(Object(), caption, NextCaptionedRow(caption) - Vec2(0.6f, 0), kControlSize.x - 2, min, max);
}

DropDown& Form::AddDropDown(const std::string& caption, std::vector<std::string> options) {
    return style::AddDropDown(Object(), caption, NextCaptionedRow(caption), kControlSize, std::move(options));
}

std::vector<Handle<style::Button>> Form::AddButtons(const std::vector<ButtonSpec>& buttons) {
    // The extra gap in the sum cancels the one after the last button. Two buttons have a pitch of
    // 4.9 and a width of 4.7, and stand at x -2.45 and 2.45, flush with both edges.
    const float y = NextRow(), pitch = (kWidth + kButtonGap) / buttons.size();
    std::vector<Handle<style::Button>> added;
    for (const ButtonSpec& button : buttons) {
        const float x = pitch * (added.size() + 0.5f) + kLeft - kButtonGap / 2;
        // The action may change bound variables, so the rows are refreshed after it. It is copied
        // because the list of specs need not outlive this call.
        const Action onClick = [this, act = button.onClick] {
            act();
            refreshed.Raise();
        };
        added.emplace_back(style::AddButton(
            Object(), {x, y},
            {.caption = button.caption, .hue = button.hue, .size = {pitch - kButtonGap, 1}, .onClick = onClick}));
    }
    return added;
}

TextField& Form::BindText(const std::string& caption, std::function<std::string()> read,
                          std::function<void(const std::string&)> write) {
    TextField& field = AddField(caption);
    field.changed.Subscribe(*this, std::move(write));
    // Set silently, so that showing the value does not write it back through the changed event.
    refreshed.Subscribe(field, [&field, read] { field.SetTextSilently(read()); });
    return field;
}

void Form::Bind(const std::string& caption, std::string& text) {
    BindText(
        caption, [&text] { return text; }, [&text](const std::string& typed) { text = typed; });
}

void Form::Bind(const std::string& caption, int& number) {
    // Empty or unreadable text counts as 0, and so does a negative number. The field keeps what
    // was typed until the next refresh.
    TextField& field = BindText(
        caption, [&number] { return std::to_string(number); },
        [&number](const std::string& typed) { number = std::max(0, Strings::ToInt(typed).value_or(0)); });
    field.content = TextField::Content::Integer;
    field.maxLength = kMostDigits;
}

void Form::Bind(const std::string& caption, std::vector<std::string>& words) {
    BindText(
        caption, [&words] { return Strings::Join(words, ", "); },
        [&words](const std::string& typed) { words = SplitAtCommas(typed); });
}

void Form::Bind(const std::string& caption, bool& flag) {
    Toggle& box = AddCheckbox(caption);
    box.changed.Subscribe(*this, [&flag](bool isOn) { flag = isOn; });
    refreshed.Subscribe(box, [&box, &flag] { box.SetOnSilently(flag); });
}

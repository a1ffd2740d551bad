/*
 * Edits one line of text by character, while the shared handle focused lets at most one field have
 * the keyboard. In each frame the focused field passes typed text to Type and then pressed keys to
 * OnKey. Both work on a decoded copy and give it with a caret index to Edit, which stores it,
 * shows it and raises changed if the text differs. Showing the text of the focused field also
 * places the caret and restarts its blink, so it is lit right after an edit.
 */
#include "engine/widgets/text_field.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/draw/mesh.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"

namespace {

constexpr double kBlinkPeriod = 1;
// In ems.
const Vec2 kCaretSize{0.08f, 1.1f};

Handle<TextField> focused;

bool MayInsert(TextField::Content content, const std::u32string& text, size_t index, char32_t character) {
    if (character < U' ' || character == U'\x7F') return false;
    if (content == TextField::Content::Any) return true;
    // Nothing may go in front of a leading minus: a 3 at the start of -5 would give 3-5. This also
    // refuses a second minus there.
    if (index == 0 && text.starts_with(U'-')) return false;
    if (character == U'-') return index == 0;
    if (character == U'.') return content == TextField::Content::Decimal && text.find(U'.') == text.npos;
    return character >= U'0' && character <= U'9';
}

// The share of the label's width that lies before the character.
float ShareBefore(const Label& label, size_t index) {
    TextStyle style = label.Style();
    // The part and the whole are both measured with fitWithin cleared, so they are on the same
    // terms and their ratio can be applied to the label's real bounds.
    style.fitWithin = {0, 0};
    const float whole = Label(label.Text(), style).RenderedWidth();
    return whole > 0 ? Label(Strings::Left(label.Text(), index), style).RenderedWidth() / whole : 0;
}

}  // namespace

TextField* TextField::Focused() { return focused.Get(); }

void TextField::SetText(std::string newText) {
    const std::string before = text;
    SetTextSilently(std::move(newText));
    // Handlers get a copy, so one that sets the text again does not change the string that the
    // others are reading.
    if (text != before) changed.Raise(std::string(text));
}

void TextField::SetTextSilently(std::string newText) {
    text = maxLength > 0 ? Strings::Left(newText, maxLength) : std::move(newText);
    caretIndex = Strings::Decode(text).size();
    ShowText();
}

void TextField::Focus() {
    if (focused == this || !IsRunning()) return;
    // The old field is blurred while it still counts as focused. Once focused points here, its
    // Blur would return at the first line, without hiding its caret or raising editEnded.
    if (focused) focused->Blur();
    focused = this;
    caretIndex = Strings::Decode(text).size();
    ShowText();
}

void TextField::Blur() {
    if (focused != this) return;
    // Cleared before editEnded is raised, so a handler finds the edit already over and may focus
    // another field.
    focused = nullptr;
    if (caret) caret->SetEnabled(false);
    editEnded.Raise(std::string(text));
}

void TextField::OnCreated() {
    subscriptions += Object().GetOrAdd<TouchItem>().clicked.Subscribe([this] { Focus(); });
}

void TextField::OnFrame() {
    if (focused != this) return;
    Type(Input::TypedText());
    // Walks through a copy of the keys and tests the focus before each one, since Return or a
    // handler of changed may end the edit midway.
    for (const Key key : std::vector(Input::PressedKeys()))
        if (focused == this) OnKey(key);
    const bool isLit = std::fmod(Time::Unscaled() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    // The focus is tested again because a key may just have ended the edit, and the caret must
    // then stay hidden.
    if (caret) caret->SetEnabled(focused == this && isLit);
}

void TextField::Type(std::string_view typed) {
    if (typed.empty()) return;
    std::u32string characters = Strings::Decode(text);
    size_t index = caretIndex;
    for (const char32_t character : Strings::Decode(typed)) {
        // Tested for each character, so a long paste fills the room that is left: with a maxLength
        // of 5, pasting defg at the end of abc gives abcde.
        const bool isFull = maxLength > 0 && std::ssize(characters) >= maxLength;
        if (!isFull && MayInsert(content, characters, index, character)) characters.insert(index++, 1, character);
    }
    Edit(characters, index);
}

void TextField::OnKey(Key key) {
    if (key == Key{'V'} && Input::IsHeld(Key::Control)) return Type(Application::ClipboardText());

    std::u32string characters = Strings::Decode(text);
    // At the start this stays 0 instead of wrapping round, so Backspace erases a run of length 0
    // and Left stays put.
    const size_t before = caretIndex > 0 ? caretIndex - 1 : 0;
    switch (key) {
        case Key::Return: return Blur();
        case Key::Backspace: return Edit(characters.erase(before, caretIndex - before), before);
        // With the caret at the end the index equals the size, which erase accepts, and nothing is
        // removed.
        case Key::Delete: return Edit(characters.erase(caretIndex, 1), caretIndex);
        case Key::Left: return Edit(characters, before);
        // May lie one past the end; Edit limits it to the size.
        case Key::Right: return Edit(characters, caretIndex + 1);
        case Key::Home: return Edit(characters, 0);
        case Key::End: return Edit(characters, characters.size());
        default: return;
    }
}

void TextField::Edit(const std::u32string& characters, size_t newCaretIndex) {
    const std::string before = std::exchange(text, Strings::Encode(characters));
    caretIndex = std::min(newCaretIndex, characters.size());
    ShowText();
    if (text != before) changed.Raise(std::string(text));
}

void TextField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    // What a player types is never markup.
    TextStyle style = label->Style();
    style.isRich = false;
    label->SetStyle(style);
    label->SetText(text);
    if (focused == this) ShowCaret();
}

void TextField::ShowCaret() {
    if (!caret) {
        const Mesh bar = Mesh::Quad(Rect::Around({0, 0}, kCaretSize * label->FontSize()));
        caret = label->Object().AddChild("caret").Add<MeshDrawer>(bar);
    }
    const Rect bounds = label->LocalBounds();
    caret->SetColor(label->GetColor());
    // Bounds that start at -2 with a width of 4 and a share of 0.25 put the caret at -1.
    caret->SetLocalPosition({bounds.min.x + bounds.Width() * ShareBefore(*label, caretIndex), bounds.Center().y});
    blinkStart = Time::Unscaled();
}

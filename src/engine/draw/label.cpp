#include "engine/draw/label.h"

#include <unordered_map>

#include "engine/draw/text/text_painting.h"
#include "engine/io/resources.h"

namespace {

constexpr size_t kMostRememberedLayouts = 512;

struct LayoutKey {
    bool operator==(const LayoutKey&) const = default;

    std::string text;
    TextStyle style;
};

struct LayoutKeyHash {
    size_t operator()(const LayoutKey& key) const {
        return std::hash<std::string>()(key.text) ^ std::hash<std::string>()(key.style.font) * 31 ^
               std::hash<float>()(key.style.size) * 17;
    }
};

// A list shows many labels alike, and a screen that comes back shows its texts again: each is laid out once.
engine::TextLayout RememberedLayout(const std::string& text, const TextStyle& style) {
    static std::unordered_map<LayoutKey, engine::TextLayout, LayoutKeyHash> remembered;
    LayoutKey key{text, style};
    if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
    if (remembered.size() >= kMostRememberedLayouts) remembered.clear();
    return remembered.emplace(std::move(key), engine::LayOut(text, style)).first->second;
}

}  // namespace

const Font* Font::Find(std::string_view name) {
    static std::map<std::string, Font, std::less<>> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return &found->second;

    Font font;
    font.name = name;
    if (const auto file = Resources::PathOf("fonts/" + font.name)) font.face = engine::Face::Open(*file);
    return font.face ? &fonts.emplace(name, std::move(font)).first->second : nullptr;
}

const Font& Font::Default() {
    const std::string name = TextStyle().font;
    const Font* font = Find(name);
    if (!font) throw Resources::Missing("fonts/" + name);
    return *font;
}

struct Label::State {
    const engine::TextLayout& Layout() {
        if (!layout) {
            layout = RememberedLayout(text, style);
            areGlyphsListed = false;
        }
        return *layout;
    }

    std::string text;
    TextStyle style;
    // Made when first asked for.
    std::optional<engine::TextLayout> layout;
    // Its glyphs have been listed since the layout was made, and so have been made too.
    bool areGlyphsListed = false;
};

Label::Label(std::string text, TextStyle style) : state(std::make_unique<State>(State{std::move(text)})) {
    SetStyle(std::move(style));
}

Label::~Label() = default;

const std::string& Label::Text() const { return state->text; }

void Label::SetText(std::string text) {
    if (text == state->text) return;
    state->text = std::move(text);
    state->layout.reset();
}

std::string Label::PlainText() const {
    std::string plain;
    for (const engine::TextRun& run : engine::RunsOf(state->text, state->style)) plain += run.text;
    return plain;
}

TextStyle Label::Style() const {
    TextStyle style = state->style;
    style.color = GetColor();
    return style;
}

void Label::SetStyle(TextStyle style) {
    SetColor(style.color);
    state->style = std::move(style);
    state->layout.reset();
}

float Label::FontSize() const { return state->style.size; }

void Label::SetFontSize(float size) {
    state->style.size = size;
    state->layout.reset();
}

void Label::SetFont(const Font& font) {
    state->style.font = font.Name();
    state->layout.reset();
}

int Label::LineCount() const { return state->Layout().lineCount; }

std::optional<std::string> Label::LinkAt(Vec2 world) const {
    const Vec2 point(ToLocal(world));
    const engine::TextLayout& layout = state->Layout();
    for (const engine::PlacedLetter& letter : layout.letters)
        if (letter.cell.Contains(point)) return layout.runs[letter.run].marks.link;
    return std::nullopt;
}

Rect Label::LocalBounds() const { return state->Layout().bounds; }

void Label::Paint(engine::Painter& painter) const { PaintText(state->Layout(), state->style, GetColor(), painter); }

void Label::ListGlyphs(std::vector<engine::Glyph>& glyphs) const {
    const engine::TextLayout& layout = state->Layout();
    if (std::exchange(state->areGlyphsListed, true)) return;
    for (const engine::PlacedLetter& letter : layout.letters)
        if (!letter.sprite) glyphs.push_back(letter.glyph);
}

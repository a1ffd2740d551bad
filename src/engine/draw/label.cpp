/*
 * Keeps the registry of open fonts and the text state behind labels. A label's setters drop its
 * layout, and the next call that needs one, to measure, paint, find a link or list glyphs, takes
 * it from a cache shared by text and style, or has it made. Fonts are opened by name on first use
 * and stay in the registry; those opened through Load may leave it again, once UnloadUnused has
 * asked and engine::UnloadUnusedFonts runs.
 */
#include "engine/draw/label.h"

#include <unordered_map>

#include "engine/base/steps.h"
#include "engine/base/strings.h"
#include "engine/draw/text/glyph_atlas.h"
#include "engine/draw/text/text_painting.h"
#include "engine/io/resources.h"

namespace {

constexpr size_t kMostRememberedLayouts = 512;

struct LayoutKey {
    bool operator==(const LayoutKey&) const = default;

    std::string text;
    TextStyle style;
};

// Covers just the text, font and size. Styles that differ in another field, such as colour or
// alignment, get the same hash and are told apart by the key's equality.
struct LayoutKeyHash {
    size_t operator()(const LayoutKey& key) const {
        return std::hash<std::string>()(key.text) ^ std::hash<std::string>()(key.style.font) * 31 ^
               std::hash<float>()(key.style.size) * 17;
    }
};

// A list shows many labels alike, and a screen that comes back shows its texts again: each is laid out once.
std::unordered_map<LayoutKey, engine::TextLayout, LayoutKeyHash>& RememberedLayouts() {
    static std::unordered_map<LayoutKey, engine::TextLayout, LayoutKeyHash> remembered;
    return remembered;
}

// Before a font closes, since they hold its face.
void ForgetRememberedLayouts() { RememberedLayouts().clear(); }

// Returns a copy, so a label keeps its layout when the cache is emptied.
engine::TextLayout RememberedLayout(const std::string& text, const TextStyle& style) {
    auto& remembered = RememberedLayouts();
    LayoutKey key{text, style};
    if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
    // Emptying the whole cache bounds it without tracking which entries are in use: with 512
    // layouts held, the next new one starts it afresh.
    if (remembered.size() >= kMostRememberedLayouts) remembered.clear();
    return remembered.emplace(std::move(key), engine::LayOut(text, style)).first->second;
}

struct OpenFont {
    std::shared_ptr<Font> font;
    // Found, or first opened for a label: one of the game's own.
    bool isResident = true;
};

// A map's entries stay where they are while others are added, so the pointers that
// FontOpening::Open gives out last until their own entry is erased.
struct FontRegistry {
    std::map<std::string, OpenFont, std::less<>> fonts;
    bool isUnloadAsked = false;
};

FontRegistry& Registry() {
    static FontRegistry registry;
    return registry;
}

// Splits at the last mark: "serif#2" gives the file "serif" and face 2. When what follows is no
// number or a negative one, as in "serif#x", the whole name is the file and the face is 0.
std::pair<std::string_view, int> FileAndFaceOf(std::string_view name) {
    const size_t mark = name.rfind('#');
    if (mark == name.npos) return {name, 0};
    const auto face = Strings::ToInt(name.substr(mark + 1));
    return face && *face >= 0 ? std::pair{name.substr(0, mark), int(*face)} : std::pair{name, 0};
}

bool IsShownByALabel(std::string_view name) {
    return std::ranges::any_of(SceneObject::FindAll<Label>(Search::All),
                               [&](const Label* label) { return label->Style().font == name; });
}

}  // namespace

// Opens a font once and keeps it in the registry, so that every label of that name shares its face.
struct FontOpening {
    // The flag counts only when this call opens the font; an entry that exists is returned as it
    // stands. A failure is not recorded, so the next call for that name looks for the resource
    // again.
    static OpenFont* Open(std::string_view name, bool isLoaded = false) {
        auto& fonts = Registry().fonts;
        if (const auto found = fonts.find(name); found != fonts.end()) return &found->second;

        auto font = std::make_shared<Font>();
        font->name = name;
        const auto [file, face] = FileAndFaceOf(name);
        if (const auto path = Resources::PathOf("fonts/" + std::string(file)))
            font->face = engine::Face::Open(*path, face);
        return font->face ? &fonts.emplace(name, OpenFont{std::move(font), !isLoaded}).first->second : nullptr;
    }

    static void CloseUnused() {
        auto& registry = Registry();
        std::erase_if(registry.fonts, [](const auto& entry) {
            const auto& [name, open] = entry;
            // The registry itself holds one reference, so a count above 1 means that someone still
            // keeps what Load returned.
            if (open.isResident || open.font.use_count() > 1 || IsShownByALabel(name)) return false;
            // The atlas is told while the face still exists, since erasing the entry may destroy
            // it.
            engine::GlyphAtlas::Forget(open.font->MainFace());
            return true;
        });
        ForgetRememberedLayouts();
        registry.isUnloadAsked = false;
    }
};

const Font* Font::Find(std::string_view name) {
    OpenFont* open = FontOpening::Open(name);
    if (!open) return nullptr;
    // Also promotes a font that Load opened, which CloseUnused will then pass over.
    open->isResident = true;
    return open->font.get();
}

const Font& Font::Default() {
    const std::string name = TextStyle().font;
    const Font* font = Find(name);
    if (!font) throw Resources::Missing("fonts/" + name);
    return *font;
}

std::shared_ptr<const Font> Font::Load(std::string_view name) {
    const OpenFont* open = FontOpening::Open(name, true);
    return open ? open->font : nullptr;
}

// Just leaves a request; the closing waits for engine::UnloadUnusedFonts.
void Font::UnloadUnused() { Registry().isUnloadAsked = true; }

const Font* Font::Shown(std::string_view name) {
    const OpenFont* open = FontOpening::Open(name);
    return open ? open->font.get() : nullptr;
}

// After the frame's destruction, so that the labels of a window closed in it no longer count.
void engine::UnloadUnusedFonts() {
    // While glyphs are being prepared the request stays set, so a later call carries it out.
    if (Registry().isUnloadAsked && !GlyphAtlas::IsPreparing()) FontOpening::CloseUnused();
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

// The style goes through SetStyle so that its colour reaches the drawable too.
Label::Label(std::string text, TextStyle style) : state(std::make_unique<State>(State{std::move(text)})) {
    SetStyle(std::move(style));
}

Label::~Label() = default;

const std::string& Label::Text() const { return state->text; }

void Label::SetText(std::string text) {
    // Setting the same text again keeps the layout, and so costs no new one.
    if (text == state->text) return;
    state->text = std::move(text);
    state->layout.reset();
}

std::string Label::PlainText() const {
    std::string plain;
    for (const engine::TextRun& run : engine::RunsOf(state->text, state->style)) plain += run.text;
    return plain;
}

// The drawable's colour is the current one; the stored style still has that of the last SetStyle,
// which a later SetColor does not touch.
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
    // The first cell that holds the point decides, even when its run has no link.
    for (const engine::PlacedLetter& letter : layout.letters)
        if (letter.cell.Contains(point)) return layout.runs[letter.run].marks.link;
    return std::nullopt;
}

Rect Label::LocalBounds() const { return state->Layout().bounds; }

void Label::Paint(engine::Painter& painter) const { PaintText(state->Layout(), state->style, GetColor(), painter); }

void Label::ListGlyphs(std::vector<engine::Glyph>& glyphs) const {
    // Must come before the flag is read: making a new layout resets the flag, and reading it
    // earlier would skip the glyphs of a changed text.
    const engine::TextLayout& layout = state->Layout();
    if (std::exchange(state->areGlyphsListed, true)) return;
    for (const engine::PlacedLetter& letter : layout.letters)
        if (!letter.sprite) glyphs.push_back(letter.glyph);
}

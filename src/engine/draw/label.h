#pragma once

#include <optional>

#include "engine/draw/drawable.h"

namespace engine {
class Face;
}

// A typeface, from the resource "fonts/NAME", or "fonts/FILE" for the name "FILE#N", the Nth face of a collection
// from 0. Characters that it lacks come from the system's fonts.
class Font {
public:
    // The game's own fonts: the same object for the same name, for the whole run. Null when there is no such resource.
    static const Font* Find(std::string_view name);
    static const Font& Default();
    // A font that only some windows show, such as one language's. Once nothing holds it and no label shows it, it goes
    // at the end of the next frame in which UnloadUnused is asked for. A font that was open before, or is found later,
    // stays for good.
    static std::shared_ptr<const Font> Load(std::string_view name);
    static void UnloadUnused();
    // The font that a label of that name is laid out with: as Find, but a loaded font stays one that may go.
    static const Font* Shown(std::string_view name);

    const std::string& Name() const { return name; }
    engine::Face& MainFace() const { return *face; }

private:
    friend struct FontOpening;

    std::string name;
    std::shared_ptr<engine::Face> face;
};

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Top, Middle, Bottom };

// Lengths are in world units, except where they are said to be in ems.
struct TextStyle {
    std::string font = "bold";
    // The height of an em.
    float size = 0.5f;
    Color color;
    // Which point of the text lies at the object's origin. Middle centres the capitals.
    TextAlign align = TextAlign::Center;
    TextBaseline baseline = TextBaseline::Middle;
    // Lines wrap at this width; 0 never wraps.
    float wrapWidth = 0;
    // The text shrinks to fit this box; 0 sets no limit on that axis.
    Vec2 fitWithin;
    // In ems, like the outline's width (0.2 at most) and the shadow's offset.
    float lineHeight = 1.3f;
    float letterSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset;
    Color shadowColor = Color::Clear();
    // Understands <b>, <u>, <color=#RRGGBB>, <size=80%>, <link="id"> and <sprite="name">.
    bool isRich = true;

    bool operator==(const TextStyle&) const = default;
};

// Text, sharp at any scale. Its measures are current as soon as it is changed.
class Label final : public Drawable {
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    ~Label() override;

    const std::string& Text() const;
    void SetText(std::string text);
    // Without its tags.
    std::string PlainText() const;

    // The style's colour is the drawable's colour.
    TextStyle Style() const;
    void SetStyle(TextStyle style);
    float FontSize() const;
    void SetFontSize(float size);
    void SetFont(const Font& font);

    // In the object's own space.
    float RenderedWidth() const { return LocalBounds().Width(); }
    float RenderedHeight() const { return LocalBounds().Height(); }
    int LineCount() const;
    // The id of the link under that point.
    std::optional<std::string> LinkAt(Vec2 world) const;

    Rect LocalBounds() const override;
    void Paint(engine::Painter& painter) const override;
    void ListGlyphs(std::vector<engine::Glyph>& glyphs) const override;

private:
    struct State;
    std::unique_ptr<State> state;
};

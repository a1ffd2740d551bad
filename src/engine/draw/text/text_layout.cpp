/*
 * Turns a text and its style into placed letters, with bounds around an origin that the alignment
 * chooses. LayOut splits the text into runs, shapes them into letters measured in ems, settles the
 * size, breaks the lines for that size and places them from the top down. Since letters are
 * measured without the size, fitting can break the same letters again for many sizes without
 * shaping them anew. Lines are views of the shaped letters, which must stay unchanged until the
 * last line is placed.
 */
#include "engine/draw/text/text_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/draw/paint/atlas.h"
#include "engine/draw/text/fallback.h"

namespace engine {
namespace {

constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kSpriteStandIn = 0xFFFC;
constexpr int kFittingSteps = 10;
// In ems. Lets a text fit a width that was measured from it.
constexpr float kSlack = 1e-3f;

// Until they are placed, letters and lines are measured in ems of the style's size.
struct Letter {
    char32_t character;
    // Without a face for sprites and line breaks.
    Glyph glyph;
    const AtlasSprite* sprite;
    // Index into the runs, which the finished layout keeps beside its letters.
    size_t run;
    float scale;
    float advance = 0;
    // Kerning and letter spacing, unless it starts a line.
    float gapBefore = 0;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float height = 0;
    float scale = 0;
};

bool IsInvisible(char32_t c) {
    // The line break is spared, as CountFitting needs it. The others are control characters,
    // zero-width and direction marks, variation selectors and the byte order mark.
    return (c < ' ' && c != '\n') || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

bool IsPictograph(char32_t c) { return c >= 0x1F000 && c <= 0x1FAFF; }
bool IsDingbat(char32_t c) { return (c >= 0x2300 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF); }

// Japanese and Chinese have no spaces, and break between most characters.
bool StandsAlone(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) || IsPictograph(c); }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" .,!?)、。，．！？）」』ーっゃゅょッャュョ";
    constexpr std::u32string_view kNeverLast = U"(（「『";
    // Of several spaces the break comes after the last, so that they all stay at the end of the
    // line, where they can be trimmed.
    if (before == ' ') return after != ' ';
    // Tested before the hyphen and the standalone characters, so a closing bracket or a full stop
    // stays with the character before it.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == '-' || StandsAlone(before) || StandsAlone(after);
}

Face& FaceOf(const TextStyle& style) {
    const Font* font = Font::Shown(style.font);
    if (!font) Console::Error(fmt::format("There is no font \"{}\"", style.font));
    // An unknown font is reported, and the text still appears in the default one.
    return (font ? *font : Font::Default()).MainFace();
}

void AddCharacters(std::vector<Letter>& letters, const TextRun& run, size_t runIndex, Face& face) {
    const std::u32string characters = Strings::Decode(run.text);
    for (size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index] == '\t' ? ' ' : characters[index];
        if (IsInvisible(character)) continue;
        Letter& letter = letters.emplace_back(Letter{character, {}, nullptr, runIndex, run.marks.scale});
        if (character == '\n') continue;
        // For the last character the index equals the length, where a string yields a null
        // character. A dingbat stays in the text's own face if that has it, unless the selector
        // follows.
        const bool isEmoji = IsPictograph(character) || characters[index + 1] == kEmojiSelector ||
                             (IsDingbat(character) && !face.GlyphOf(character));
        letter.glyph = FindGlyph(face, character, isEmoji ? Presentation::Emoji : Presentation::Text);
        // The outline grows on both sides, so the advance takes twice the growth.
        const float growth = run.marks.isBold ? 2 * kBoldGrowth : 0;
        letter.advance = (letter.glyph.face->Advance(letter.glyph.index) + growth) * letter.scale;
    }
}

std::vector<Letter> Shape(const std::vector<TextRun>& runs, Face& face, float letterSpacing) {
    std::vector<Letter> letters;
    for (size_t index = 0; index < runs.size(); ++index) {
        const float scale = runs[index].marks.scale;
        if (const AtlasSprite* sprite = Atlas::FindOrReport(runs[index].sprite))
            letters.push_back({kSpriteStandIn, {}, sprite, index, scale, InlineWidthOf(*sprite) * scale});
        AddCharacters(letters, runs[index], index, face);
    }
    for (size_t index = 1; index < letters.size(); ++index) {
        const Glyph left = letters[index - 1].glyph, right = letters[index].glyph;
        // Glyph numbers mean something only within one face, so no pair is kerned across faces or
        // beside a sprite; the letter spacing still applies.
        const float kerning = left.face && left.face == right.face ? left.face->Kerning(left.index, right.index) : 0;
        letters[index].gapBefore = (kerning + letterSpacing) * letters[index].scale;
    }
    return letters;
}

// How many of the letters go on the next line. A word longer than a whole line is cut.
size_t CountFitting(std::span<const Letter> letters, float maxWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        // The break itself is not counted, and BreakLines skips it. At index 0 this gives an empty
        // line.
        if (letter.character == '\n') return index;
        width += letter.advance;
        // The first letter is taken however wide it is, or a narrow width would never use up the
        // text.
        if (index == 0) continue;
        width += letter.gapBefore;
        if (MayBreakBetween(letters[index - 1].character, letter.character)) lastBreak = index;
        // With letters of 1 em and a width of 4, "ab cd" overflows at d and is cut at the last
        // break, index 3, before c. Spaces may hang over, as they are trimmed. A width of 0 or
        // less leaves only the explicit line breaks.
        if (maxWidth > 0 && width > maxWidth + kSlack && letter.character != ' ') return lastBreak ? lastBreak : index;
    }
    return letters.size();
}

Line Measure(std::span<const Letter> letters, float lineHeight) {
    // An empty line counts as scale 1, so that a blank line has height. Otherwise the largest
    // letter decides, and a line of small text is lower.
    Line line{.letters = letters, .scale = letters.empty() ? 1.f : 0.f};
    for (const Letter& letter : letters) {
        line.width += letter.advance + (&letter == letters.data() ? 0 : letter.gapBefore);
        line.scale = std::max(line.scale, letter.scale);
    }
    line.height = line.scale * lineHeight;
    return line;
}

std::vector<Line> BreakLines(std::span<const Letter> rest, const TextStyle& style, float size) {
    std::vector<Line> lines;
    for (bool hasMore = !rest.empty(); hasMore;) {
        auto taken = rest.first(CountFitting(rest, style.wrapWidth / size));
        rest = rest.subspan(taken.size());
        // Taken before the line break is skipped, so "a\n" still gets a second, empty line.
        // Trailing spaces are trimmed only from lines that another follows.
        hasMore = !rest.empty();
        if (hasMore && rest.front().character == '\n') rest = rest.subspan(1);
        while (hasMore && !taken.empty() && taken.back().character == ' ') taken = taken.first(taken.size() - 1);
        lines.push_back(Measure(taken, style.lineHeight));
    }
    return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines) {
    Vec2 extent;
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.height};
    return extent;
}

// The largest size, up to the style's, at which lines broken for the given size stay within the box.
float SizeThatFits(std::span<const Letter> letters, const TextStyle& style, float brokenFor) {
    const Vec2 extent = ExtentOf(BreakLines(letters, style, brokenFor));
    float size = style.size;
    for (int axis : {0, 1})
        if (style.fitWithin[axis] > 0 && (extent[axis] - kSlack) * size > style.fitWithin[axis])
            size = style.fitWithin[axis] / extent[axis];
    return size;
}

float FittedSize(std::span<const Letter> letters, const TextStyle& style) {
    if (style.fitWithin == Vec2()) return style.size;
    float fitting = SizeThatFits(letters, style, style.size);
    // Without wrapping the lines are the same at any size, so the first answer is exact.
    if (style.wrapWidth <= 0 || fitting == style.size) return fitting;

    // Smaller text wraps into fewer and longer lines, so the best size has to be searched for.
    float tooLarge = style.size;
    fitting = 0;
    // A size passes if lines broken for it fit at it. From 32 the search tries 16, then 8 or 24;
    // ten steps narrow it to a 1024th of the style's size.
    for (int step = 0; step < kFittingSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (SizeThatFits(letters, style, size) >= size ? fitting : tooLarge) = size;
    }
    // If nothing passed, the smallest size tried is used. It must stay above 0, since BreakLines
    // divides by it.
    return fitting > 0 ? fitting : tooLarge;
}

// The point of the text's box that lies at the origin.
Vec2 PivotOf(const TextStyle& style) {
    // As fractions of the extent from the bottom left, with y up.
    return {style.align == TextAlign::Left     ? 0.f
            : style.align == TextAlign::Center ? 0.5f
                                               : 1.f,
            style.baseline == TextBaseline::Bottom   ? 0.f
            : style.baseline == TextBaseline::Middle ? 0.5f
                                                     : 1.f};
}

void PlaceLine(const Line& line, Vec2 topLeft, float size, float capitalHeight, std::vector<PlacedLetter>& placed) {
    const float bottom = topLeft.y - line.height * size;
    // Centres the capitals in the line's height. With height 1.2, capitals of 0.7, scale 1 and
    // size 20, the baseline lies (1.2 - 0.7) / 2 * 20 = 5 above the bottom.
    Vec2 pen(topLeft.x, bottom + (line.height - capitalHeight * line.scale) / 2 * size);
    for (const Letter& letter : line.letters) {
        if (&letter != line.letters.data()) {
            pen.x += letter.gapBefore * size;
            // The gap goes to the cell of the letter before, so that the cells of a line adjoin.
            placed.back().cell.max.x = pen.x;
        }
        const float end = pen.x + letter.advance * size;
        placed.push_back(
            {letter.glyph, letter.sprite, letter.run, pen, letter.scale * size, {{pen.x, bottom}, {end, topLeft.y}}});
        pen.x = end;
    }
}

}  // namespace

std::vector<TextRun> RunsOf(std::string_view text, const TextStyle& style) {
    return style.isRich ? ParseMarkup(text) : std::vector<TextRun>{{.text = std::string(text)}};
}

TextLayout LayOut(std::string_view text, const TextStyle& style) {
    // A size of 0 or less has to end here, because the wrap width is divided by it.
    if (text.empty() || style.size <= 0) return {};
    TextLayout layout{.runs = RunsOf(text, style)};
    Face& face = FaceOf(style);
    const std::vector<Letter> letters = Shape(layout.runs, face, style.letterSpacing);
    const float size = FittedSize(letters, style);
    const std::vector<Line> lines = BreakLines(letters, style, size);

    const Vec2 extent = ExtentOf(lines) * size, pivot = PivotOf(style);
    // Puts the pivot at the origin: centred, an extent of 100 runs from -50 to 50.
    layout.bounds = Rect::FromCorner(-pivot * extent, extent);
    layout.lineCount = int(lines.size());
    float top = layout.bounds.max.y;
    for (const Line& line : lines) {
        // Each line is aligned by its own width: centred, one of 60 starts at -30.
        PlaceLine(line, {-pivot.x * line.width * size, top}, size, face.CapitalHeight(), layout.letters);
        top -= line.height * size;
    }
    return layout;
}

// In ems, before the run's scale. A sprite of 64 by 32 is twice as wide as the inline height; its
// own height must not be 0.
float InlineWidthOf(const AtlasSprite& sprite) { return kInlineSpriteHeight * sprite.info.size.x / sprite.info.size.y; }

}  // namespace engine

/*
 * Finds a glyph for a character, from the given face where it can serve and otherwise from the
 * system's fonts. FindGlyph asks the given face first and, failing that, one shared SystemFonts,
 * which tries the faces it has already opened before it asks fontconfig for the nearest match.
 * Opened faces and answers are kept until the program exits, so a Glyph may hold a plain pointer
 * to its face. The maps have no lock, so calls must not overlap.
 */
#include "engine/draw/text/fallback.h"

#include <fontconfig/fontconfig.h>

#include <string>

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class SystemFonts {
public:
    ~SystemFonts() { FcFini(); }

    // Null when no font has the character.
    Face* FaceFor(char32_t character, Presentation presentation) {
        const auto [entry, isNew] = chosen.try_emplace({character, presentation});
        // Null is remembered too, so a character that no font has is searched for once per
        // presentation.
        if (isNew) entry->second = Choose(character, presentation);
        return entry->second;
    }

private:
    Face* Choose(char32_t character, Presentation presentation) {
        // Asking fontconfig takes a millisecond, and a text mostly stays with one script.
        for (const auto& [file, face] : opened)
            if (face && face->IsColored() == (presentation == Presentation::Emoji) && face->GlyphOf(character))
                return face.get();
        Face* face = Match(character, presentation);
        // Fontconfig returns its nearest match even when that lacks the character, so the face
        // itself is asked.
        return face && face->GlyphOf(character) ? face : nullptr;
    }

    Face* Match(char32_t character, Presentation presentation) {
        const char* wish =
            presentation == Presentation::Emoji ? "emoji:color=true" : "Noto Sans CJK KR,sans-serif:bold";
        const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wish)), FcPatternDestroy);
        const Owned<FcCharSet> characters(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(characters.get(), character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());

        FcResult result;
        const Owned<FcPattern> match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

        const auto [entry, isNew] = opened.try_emplace({reinterpret_cast<const char*>(file), index});
        // A file that fails to open stays in the map as null and is not tried again, which is why
        // Choose tests each face.
        if (isNew) entry->second = Face::Open(entry->first.first, index);
        return entry->second.get();
    }

    // By file and index within it.
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> opened;
    std::map<std::pair<char32_t, Presentation>, Face*> chosen;
};

}  // namespace

Glyph FindGlyph(Face& face, char32_t character, Presentation presentation) {
    const Glyph own{&face, face.GlyphOf(character)};
    if (own.index != 0 && presentation == Presentation::Text) return own;

    static SystemFonts systemFonts;
    Face* other = systemFonts.FaceFor(character, presentation);
    if (other) return {other, other->GlyphOf(character)};
    // Without an emoji font the plain form will do. The second call asks for Text, so it goes no
    // deeper.
    return presentation == Presentation::Emoji ? FindGlyph(face, character, Presentation::Text) : own;
}

}  // namespace engine

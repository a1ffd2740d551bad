/*
 * Splits text with tags into runs that carry their marks. Parser reads from the front: a
 * well-formed tag changes the list of open tags and starts a new run, and anything else is added
 * to the current run a byte at a time. Marks are not edited in place; StartRun builds them afresh
 * from the tags still open, so closing a tag brings back what it had overridden.
 */
#include "engine/draw/text/markup.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/base/strings.h"

namespace engine {
namespace {

using Effect = std::function<void(TextMarks&)>;

// The name, and a link's value within the effect, are views of the text being parsed, which must
// outlive the parser.
struct OpenTag {
    std::string_view name;
    Effect effect;
};

// A sprite has no closing tag, so it is not among these.
constexpr std::string_view kPairedTags[] = {"b", "u", "color", "size", "link"};

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view value) {
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t number = 0;
    // Parsing stops at the first character that is no hex digit, so the number must reach the end.
    if (std::from_chars(value.begin() + 1, value.end(), number, 16).ptr != value.end()) return std::nullopt;
    // With eight digits the last two are the opacity: #FF000080 gives 0xFF0000 and 128 / 255,
    // about a half.
    return value.size() == 7 ? Color::Hex(number) : Color::Hex(number >> 8, (number & 0xFF) / 255.f);
}

std::optional<float> ParsePercentage(std::string_view value) {
    if (!value.ends_with('%')) return std::nullopt;
    const auto percent = Strings::ToDouble(value.substr(0, value.size() - 1));
    // An empty result compares as less than 0 and so fails here as well. 150% gives 1.5.
    return percent > 0 && percent <= 1000 ? std::optional<float>(*percent / 100) : std::nullopt;
}

// Empty for what is not a well-formed opening tag.
Effect EffectOf(std::string_view name, std::string_view value) {
    if (name == "b") return [](TextMarks& marks) { marks.isBold = true; };
    if (name == "u") return [](TextMarks& marks) { marks.isUnderlined = true; };
    if (name == "link") return [value](TextMarks& marks) { marks.link = value; };
    if (const auto color = ParseColor(value); color && name == "color")
        return [color](TextMarks& marks) { marks.color = color; };
    if (const auto scale = ParsePercentage(value); scale && name == "size")
        return [scale](TextMarks& marks) { marks.scale = *scale; };
    return {};
}

class Parser {
public:
    std::vector<TextRun> Parse(std::string_view text) {
        while (!text.empty()) {
            // A second '<' before any '>' makes the first one plain text: in "<<b>" one '<' is
            // kept and the bold tag still counts.
            const size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            const bool isTag = end != text.npos && text[end] == '>' && TakeTag(text.substr(1, end - 1));
            if (!isTag) runs.back().text += text.front();
            text.remove_prefix(isTag ? end + 1 : 1);
        }
        // Each tag starts a run, so neighbouring tags leave empty ones behind.
        std::erase_if(runs, [](const TextRun& run) { return run.text.empty() && run.sprite.empty(); });
        // This empties the parser, so it serves for one text.
        return std::move(runs);
    }

private:
    bool TakeTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        // A closing tag that matches no open one is still swallowed rather than shown.
        if (name.starts_with('/') && std::ranges::count(kPairedTags, name.substr(1))) {
            Close(name.substr(1));
        } else if (name == "sprite" && !value.empty()) {
            // The sprite gets a run to itself, as the StartRun below opens another for the text
            // after it.
            StartRun().sprite = value;
        } else if (Effect effect = EffectOf(name, value)) {
            open.push_back({name, std::move(effect)});
        } else {
            return false;
        }
        StartRun();
        return true;
    }

    void Close(std::string_view name) {
        const auto last = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::name);
        // The base of a reverse iterator lies one element further on, hence the step. Tags opened
        // after this one stay open.
        if (last != open.rend()) open.erase(std::next(last).base());
    }

    TextRun& StartRun() {
        TextRun& run = runs.emplace_back();
        // Applied in the order of opening, so an inner colour or size replaces the outer one;
        // sizes do not multiply.
        for (const OpenTag& tag : open) tag.effect(run.marks);
        return run;
    }

    std::vector<TextRun> runs{1};
    std::vector<OpenTag> open;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) { return Parser().Parse(text); }

}  // namespace engine

/*
 * Supplies a script's lines one at a time and cuts a line into words. Lines of included files wait
 * in a queue, which is emptied before standard input is read, so an include made in the middle of
 * a script runs before what follows it. Each line carries its file and number for messages.
 */
#include "driver/script.h"

#include <unistd.h>

#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Expects the opening quote at the front and leaves the rest just after the closing one. Within
// double quotes, a backslash before n gives a line break and before other characters gives that
// character.
std::string TakeQuoted(std::string_view& rest) {
    const char quote = rest[0];
    std::string word;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == quote) {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool isEscape = quote == '"' && rest[i] == '\\' && i + 1 < rest.size();
        if (isEscape) ++i;
        word += isEscape && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw std::invalid_argument("a quote is not closed");
}

// Byte by byte, so that the process after a restart finds the rest.
std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char c; read(STDIN_FILENO, &c, 1) == 1; line += c)
        if (c == '\n') return line;
    // An end of input without a line break still gives the last line. An empty line gives an empty
    // string, which is not the end.
    return line.empty() ? std::nullopt : std::optional(line);
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view rest) {
    std::vector<std::string> words;
    while (rest.find_first_not_of(kBlanks) != rest.npos) {
        rest.remove_prefix(rest.find_first_not_of(kBlanks));
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        // In "tap #1" the "#1" stays a word, since it neither starts the line nor stands alone.
        if (word == "#" || (words.empty() && word[0] == '#')) break;
        if (word[0] == '"' || word[0] == '\'') {
            words.push_back(TakeQuoted(rest));
        } else {
            words.emplace_back(word);
            rest.remove_prefix(word.size());
        }
    }
    return words;
}

std::optional<Line> Script::Next() {
    if (!pending.empty()) {
        Line line = std::move(pending.front());
        pending.pop_front();
        return line;
    }
    const auto text = readsInput ? ReadInputLine() : std::nullopt;
    return text ? std::optional(Line{{}, ++inputLinesRead, *text}) : std::nullopt;
}

void Script::Include(const std::filesystem::path& file) {
    const auto content = Files::Read(file);
    if (!content) throw std::invalid_argument("cannot read " + file.string());
    const auto texts = Strings::Split(*content, '\n');
    // From last to first, since each goes to the front: 3, 2, 1 leaves 1 at the head.
    for (int number = std::ssize(texts); number > 0; --number) pending.push_front({file, number, texts[number - 1]});
}

}  // namespace drive

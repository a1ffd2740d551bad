/*
 * Splits a text file into entries and reads typed values out of their fields. ReadSheet opens an
 * entry at each heading and adds the items of later lines to the last one opened. Fields stay text
 * until a caller asks for them, and the place stored with the entry lets a late failure still name
 * its heading's line.
 */
#include "levels/reading/sheet.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace levels {
namespace {

// "[normal] Easy | Well done" gives the name "normal" and the fields "Easy" and "Well done".
Entry ReadHeading(const std::string& line, std::string place) {
    // The place goes in first, because Fail below already needs it.
    Entry entry{std::move(place)};
    const size_t close = line.find(']');
    if (close == line.npos) entry.Fail("\"]\" is missing");
    entry.name = line.substr(1, close - 1);
    for (const std::string& field : Strings::Split(line.substr(close + 1), '|'))
        entry.fields.push_back(Strings::Trim(field));
    return entry;
}

}  // namespace

void Entry::Fail(const std::string& reason) const { throw ContentError(place + ": " + reason); }

// Indexes count from 0, but the message counts from 1. An empty field is treated like an absent
// one.
const std::string& Entry::Field(size_t index) const {
    if (index >= fields.size() || fields[index].empty()) Fail(fmt::format("field {} is missing", index + 1));
    return fields[index];
}

std::vector<int> Entry::Numbers(const std::string& text, char separator, size_t count) const {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, separator)) {
        const auto number = Strings::ToInt(piece);
        if (!number || *number < 0) Fail(fmt::format("\"{}\" is not a number", piece));
        numbers.push_back(*number);
    }
    if (numbers.size() != count) Fail(fmt::format("\"{}\" should be {} numbers", text, count));
    return numbers;
}

std::vector<Entry> ReadSheet(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    int number = 0;
    for (const std::string& rawLine : Strings::Split(ReadFile(file), '\n')) {
        const std::string line = Strings::Trim(rawLine);
        // The number rises before blank lines and comments are skipped, so it matches the line in
        // the file.
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            entries.push_back(ReadHeading(line, place));
            continue;
        }
        if (entries.empty()) throw ContentError(place + ": items before the first heading");
        // Empty pieces, as from two blanks in a row, are dropped. Items of several lines join one
        // list, so a group of items may break across lines.
        for (std::string& item : Strings::Split(line, ' '))
            if (!item.empty()) entries.back().items.push_back(std::move(item));
    }
    return entries;
}

std::string ReadFile(const std::filesystem::path& file) {
    auto text = Files::Read(file);
    if (!text) throw ContentError("cannot read " + file.string());
    return std::move(*text);
}

}  // namespace levels

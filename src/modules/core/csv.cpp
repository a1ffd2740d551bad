/*
 * Reads and writes rows of comma-separated text. ReadRow takes one line, restores its line feeds
 * and lets ReadField cut it up, with a shared position that moves from field to field. WriteRow
 * goes the other way: it quotes the fields, joins them and then escapes the line feeds. LineText
 * keeps the escaped form in both directions.
 */
#include "modules/core/csv.h"

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace Core {
namespace {

std::string ReadLine(std::istream& input) {
    std::string line;
    char c = 0;
    while (input.get(c) && c != '\n' && c != '\r') line += c;
    // The pair CR LF is one line end. Left in the stream, the LF would read as an empty line, at
    // which ReadRow returns false.
    if (c == '\r' && input.peek() == '\n') input.ignore();
    return line;
}

// From just after the opening quote; leaves the position at the closing one.
std::string ReadQuoted(std::string_view line, size_t& position) {
    std::string value;
    for (; position < line.size(); ++position) {
        if (line[position] == '"') {
            // A doubled quote stands for one: the first is skipped and the second is added below.
            // After the opening quote, a""b" gives a"b and stops at the last quote.
            if (line.substr(position, 2) != "\"\"") break;
            ++position;
        }
        value += line[position];
    }
    return value;
}

// Leaves the position after the field's comma.
std::string ReadField(std::string_view line, size_t& position) {
    const bool isQuoted = line[position] == '"';
    std::string value = isQuoted ? ReadQuoted(line, ++position) : "";
    // For "a,b",c the quoted part stops at 4, the comma is found at 5 and the next field starts at
    // 6. Without a closing quote the position is already at the line's end, and so is the result.
    const size_t end = std::min(line.find(',', position), line.size());
    if (!isQuoted) value = line.substr(position, end - position);
    position = end + 1;
    return value;
}

std::string ToField(const std::string& value) {
    if (value.find_first_of("\",") == std::string::npos) return value;
    // The value a"b is written as "a""b", which ReadQuoted turns back.
    return '"' + Strings::Replace(value, "\"", "\"\"") + '"';
}

}  // namespace

CsvFileReader::CsvFileReader(const std::filesystem::path& fileName) : file(fileName), input(file) {
    if (!file) Debugger::Error("CsvFileReader cannot open {}", fileName.string());
}

bool CsvFileReader::ReadRow(CsvRow& row) {
    row.LineText = ReadLine(input);
    if (row.LineText.empty()) return false;

    const std::string line = Strings::Replace(row.LineText, "\\n", "\n");
    row.clear();
    // After the last field the position may be one past the size, so the test must be less-than.
    // It also keeps ReadField from indexing beyond the line.
    for (size_t position = 0; position < line.size();) row.push_back(ReadField(line, position));
    return true;
}

void CsvFileWriter::WriteRow(CsvRow& row) {
    std::vector<std::string> fields;
    for (const std::string& value : row) fields.push_back(ToField(value));
    row.LineText = Strings::Replace(Strings::Join(fields, ","), "\n", "\\n");
    if (!(output << row.LineText << std::endl)) Debugger::Error("CsvFileWriter cannot write its row");
}

}  // namespace Core

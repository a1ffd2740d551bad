#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Comma-separated values, one row a line: a line feed inside a value is written as backslash and "n".
namespace Core {

struct CsvRow : std::vector<std::string> {
    using vector::vector;

    // The line read or written last.
    std::string LineText;
};

class CsvFileReader {
public:
    explicit CsvFileReader(std::istream& stream) : input(stream) {}
    // A file that cannot be opened is logged and has no rows.
    explicit CsvFileReader(const std::filesystem::path& fileName);

    // False at the end and at an empty line; the row then keeps its values.
    bool ReadRow(CsvRow& row);

private:
    std::ifstream file;
    std::istream& input;
};

class CsvFileWriter {
public:
    explicit CsvFileWriter(std::ostream& stream) : output(stream) {}
    explicit CsvFileWriter(const std::filesystem::path& fileName) : file(fileName), output(file) {}

    // A failure to write is logged.
    void WriteRow(CsvRow& row);

private:
    std::ofstream file;
    std::ostream& output;
};

}  // namespace Core

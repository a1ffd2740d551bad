#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

// Something in content/ that its author must put right.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Every file in content/ is a sheet of entries: a line `[name] field | field`, then lines of blank-separated items.
struct Entry {
    // These throw a ContentError that names the file and the line.
    [[noreturn]] void Fail(const std::string& reason) const;
    const std::string& Field(size_t index) const;
    // Exactly `count` numbers, with the separator between them.
    std::vector<int> Numbers(const std::string& text, char separator, size_t count) const;
    int Number(size_t fieldIndex) const { return Numbers(Field(fieldIndex), ' ', 1).front(); }

    std::string place;
    std::string name;
    std::vector<std::string> fields;
    std::vector<std::string> items;
};

std::vector<Entry> ReadSheet(const std::filesystem::path& file);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace levels

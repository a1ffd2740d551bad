// Runs a fuzz target over its seeds and over the inputs in the files and folders given, as a test:
// `fuzz-records-replay tests/fuzz/corpus/records`. `--write-seeds FOLDER` writes the seeds there instead, to start a
// corpus for libFuzzer.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, without skipping white space. A file
    // that cannot be opened reads as an empty input.
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<fs::path> FilesIn(const fs::path& path) {
    if (!fs::is_directory(path)) return {path};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting makes runs over the same files repeat in
    // the same order.
    std::ranges::sort(files);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Holds only for exactly these two arguments. In any other number, --write-seeds is taken for
    // a path like the rest.
    if (arguments.size() == 2 && arguments[0] == "--write-seeds") {
        // Makes missing parent folders too and accepts a folder that exists. Seeds are named
        // seed-0, seed-1 and so on, and replace files of those names.
        fs::create_directories(arguments[1]);
        const std::vector<std::string> seeds = fuzz::Seeds();
        for (size_t i = 0; i < seeds.size(); ++i)
            std::ofstream(fs::path(arguments[1]) / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
        std::cout << seeds.size() << " seeds written\n";
        return 0;
    }

    size_t count = 0;
    for (const std::string& seed : fuzz::Seeds()) {
        Run(seed);
        ++count;
    }
    for (const fs::path argument : arguments) {
        // A missing path fails the run, so a mistyped corpus folder does not pass unnoticed.
        if (!fs::exists(argument)) {
            std::cerr << argument << " does not exist\n";
            return 1;
        }
        for (const fs::path& file : FilesIn(argument)) {
            Run(ReadFile(file));
            ++count;
        }
    }
    std::cout << count << " inputs kept every promise\n";
    // The seeds count as well. A run without a single input is a failure, as it has shown nothing.
    return count > 0 ? 0 : 1;
}

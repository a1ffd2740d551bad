// make-levels build FOLDER     writes the level files, dictionaries and forbidden words into a resource folder
// make-levels show SET [TEXT]  prints the levels of a data set whose key holds TEXT, in any case

#include <fmt/format.h>

#include "data/levels/data_builder.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "levels/making/data_set_maker.h"
#include "levels/reading/sheet.h"
#include "levels/rules/board.h"

namespace {

using namespace levels;

// Turns a failed write into an exception, so that the build stops with an error instead of leaving
// a file out unnoticed.
void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (!Files::Write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

void Build(const std::filesystem::path& folder, const Content& content, const Lexicon& lexicon) {
    // Hundreds of small files that hardly ever change.
    for (const auto& [prefix, words] : lexicon.dictionaries) {
        const auto file = folder / WordList::ResourceName(prefix);
        // Comparing first leaves a file with the same content untouched, its modification time
        // included.
        if (const std::string text = WordList::Write(words); Files::Read(file) != text) Write(file, text);
    }
    // The JSON is put together by hand and nothing is escaped, so the words must hold no quotes or
    // backslashes.
    Write(folder / "NegativeWordsJson", "[\"" + Strings::Join(content.forbiddenWords, "\", \"") + "\"]\n");
    // Each data set is written as soon as it is made; if a later one throws, the earlier files are
    // already in the folder.
    for (const auto& [name, groups] : content.dataSets)
        Write(folder / DataBuilder::ResourceName(name), DataBuilder::Write(MakeDataSet(name, content, lexicon)));
}

// The board with its areas turned right and its filler in lower case.
void Print(const Data::Level& level) {
    fmt::print("{}  \"{}\" ", level.key, level.description);
    for (const Data::Keyword& word : level.keywords) fmt::print(" {}", word.text);
    for (const Data::Keyword& word : level.hiddenWords) fmt::print(" ?{}", word.text);
    // The solution names, for each cell, the tile that ends up there. If the solver finds none,
    // the board is printed with its areas unturned.
    const Tiles solution = Solve(level).value_or(Arrange(level, {}));
    const std::vector<int> wordsByTile = CountWordsByTile(level, solution);
    for (int cell = 0; const int tile : solution) {
        const char letter = level.board[tile];
        // A new line starts wherever the cell number is a multiple of the size: at 0, 8 and 16 on
        // a board of 8. The letter that is lowered becomes an int, which {:c} prints as a
        // character again.
        fmt::print("{}{:c}", cell++ % level.size ? " " : "\n    ", wordsByTile[tile] ? letter : letter - 'A' + 'a');
    }
    fmt::print("\n");
}

// Goes through the default, hard and pro packages in turn, and within each package through the
// levels before the bonuses. Daily missions are left out, as they have no boards here.
void Show(const Data::Root& root, std::string_view text) {
    for (const auto* packages : {&root.packages, &root.hardPackages, &root.proPackages})
        for (const Data::Package& package : *packages)
            for (const auto* list : {&package.levels, &package.bonuses})
                for (const Data::Level& level : *list)
                    if (Strings::Contains(Strings::ToLower(level.key), Strings::ToLower(text))) Print(level);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Read before the arguments are checked, because `show` accepts only a data set that the
    // content names. The lexicon needs the forbidden words, so it comes second.
    const Content content = ReadContent(CONTENT_DIR);
    const Lexicon lexicon(SCOWL_DIR, content.forbiddenWords);
    // `build` takes exactly one folder, while `show` ignores whatever follows TEXT. Anything else,
    // an unknown data set included, ends in the usage message and exit code 1.
    if (arguments.size() == 2 && arguments[0] == "build")
        Build(arguments[1], content, lexicon);
    else if (arguments.size() >= 2 && arguments[0] == "show" && content.dataSets.contains(arguments[1]))
        Show(MakeDataSet(arguments[1], content, lexicon), arguments.size() > 2 ? arguments[2] : "");
    else
        throw std::runtime_error("usage: make-levels build FOLDER | show SET [TEXT]");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

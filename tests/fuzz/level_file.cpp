// The level file: whatever its bytes, reading gives a tree or Malformed, and a tree written either way reads back the
// same.

#include "data/levels/data_builder.h"
#include "fuzz/fuzz_target.h"

std::vector<std::string> fuzz::Seeds() {
    using namespace GameUtility;
    Data::Level level;
    level.key = "Level.MASTER.0.0";
    level.author = "fuzz";
    // Sixteen letters, read as four rows of four. A keyword's place is column, then row: BIRD at
    // {0, 2} starts the third row and runs east.
    level.board = "CATSDOGXBIRDQZPY";
    level.size = 4;
    level.category = 3;
    level.keywords = {{"CAT", {0, 0, DIRECTION::E}}, {"BIRD", {0, 2, DIRECTION::E}}, {"DOG", {0, 1, DIRECTION::E}}};
    level.hiddenWords = {{"CODE", {0, 0, DIRECTION::SE}}};
    level.vocaKeys = {"CA", "DO"};
    level.description = "A small board";
    level.objectInfos = {{"5", {LETTER_OBJECT::CLUE, 1, 2}}};
    level.areaInfos = {{LETTER_AREA::ROLLING, 0, 0, 3, 0}};

    Data::Package package;
    package.key = "Package.MASTER.0";
    package.name = "Animals";
    package.display = "Animals";
    package.group = "Meadow";
    package.reward = 20;
    package.isHard = true;
    package.bonusInsertIndex = {1, -3};
    package.levels = {level, level};
    package.bonuses = {level};

    Data::Root root;
    root.packages = {package};
    root.hardPackages = {package};
    root.bonusChallenges = {level};
    root.evenMonthDailyMissions = {level};
    root.categories = {{"animal", "Animals", {"CAT", "DOG"}}};
    root.groupInfo = {{"Meadow"}, {"The meadow is yours"}};
    // Three seeds: the full tree with its defaults left out, the same tree with them written, and
    // an empty tree. The fuzzer thus starts from both forms that it checks below.
    return {DataBuilder::Write(root), DataBuilder::Write(root, DataBuilder::Defaults::Write),
            DataBuilder::Write(Data::Root())};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Data::Root root;
    try {
        // Malformed is the only exception allowed here. Any other type leaves the function
        // uncaught and ends the run as a failure.
        root = DataBuilder::Read(fuzz::Text(data, size));
    } catch (const DataBuilder::Malformed&) {
        return 0;
    }
    for (const auto defaults : {DataBuilder::Defaults::LeaveOut, DataBuilder::Defaults::Write})
        fuzz::Check(DataBuilder::Read(DataBuilder::Write(root, defaults)) == root,
                    "A written tree reads back the same");
    return 0;
}

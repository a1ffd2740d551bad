/*
 * Checks the binary and JSON forms of a level tree, and how the loaded tree behaves when its file
 * is replaced, damaged or absent. One richly filled tree is written and read back, then cut and
 * altered byte by byte, while hand-built byte strings cover other encodings. The container tests
 * share one global tree whose file is picked by a postfix, so the postfix and the file have to be
 * in place before the tree is asked for.
 */
#include <gtest/gtest.h>

#include "data/levels/level_json.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "engine/loop/engine.h"
#include "sample_levels.h"

namespace {

using namespace std::string_literals;

Data::Root RichRoot() {
    Data::Root root = SampleRoot();
    // This reference and the one to the level point into the root's own vectors, so nothing may
    // add packages or levels while they are in use.
    Data::Package& package = root.packages[0];
    package.reward = -30;
    package.isHard = package.isHidden = true;
    package.bonusInsertIndex = {0, 2};
    Data::Level& level = package.levels[0];
    level.author = "Åsa";
    // The empty second keyword has to come back as an entry of its own; a form that drops default
    // values could lose it and shorten the list.
    level.keywords = {{"ICE AGE", {0, 3, GameUtility::DIRECTION::NE}}, {}};
    level.hiddenWords = {{"EGG", {1, 0}}};
    level.board = "ABCD";
    level.size = 2;
    level.category = 7;
    level.vocaKeys = {"ab", ""};
    level.description = "Cold";
    level.objectInfos = {{"0", {}}, {"17", {.v1 = 1, .v2 = 2}}};
    level.areaInfos = {{.v1 = 1, .v2 = 2, .v3 = 3, .v4 = 4}};
    package.bonuses = root.bonusChallenges = root.holidayMissions = {level};
    // These are copies, so they carry every field set above only because the level is complete by
    // now.
    root.oddMonthDailyMissions = root.evenMonthDailyMissions = {level, level};
    root.categories = {{"c", "FOOD", {"EGG"}}};
    root.groupInfo = root.hardGroupInfo = root.proGroupInfo = root.popGroupInfo = {{"A"}, {"Well done"}};
    root.popPackages = root.hardPackages;
    return root;
}

// The length is a single byte, so a body must stay below 128 bytes. The parentheses make both
// additions work on a string; key plus length first would add two numbers. Nested('\x12',
// "\x08\x03") gives the bytes 12 02 08 03.
std::string Nested(char key, const std::string& body) { return key + (static_cast<char>(body.size()) + body); }
std::string InPackage(const std::string& body) { return Nested('\x12', body); }
std::string InLevel(const std::string& body) { return InPackage(Nested('\x42', body)); }

TEST(LevelFile, ReadsBackEqualInEveryForm) {
    const Data::Root root = RichRoot();
    EXPECT_TRUE(DataBuilder::Read(DataBuilder::Write(root)) == root);
    EXPECT_TRUE(DataBuilder::Read(DataBuilder::Write(root, DataBuilder::Defaults::Write)) == root);
    EXPECT_TRUE(nlohmann::ordered_json(root).get<Data::Root>() == root);
}

TEST(LevelFile, EveryTruncationIsRefused) {
    const std::string bytes = DataBuilder::Write(RichRoot());
    // Starts at size 0, so empty input has to be refused as well.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(DataBuilder::Read(bytes.substr(0, size)), DataBuilder::Malformed) << size;
}

TEST(LevelFile, ADamagedByteFailsInNoOtherWayThanAsMalformed) {
    const std::string bytes = DataBuilder::Write(RichRoot());
    int refusals = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (const char damage : {'\x00', '\x7F', '\xFF'}) {
            try {
                // Each damage goes into a fresh copy, so the changes don't add up. A read that
                // succeeds is accepted, but an exception other than Malformed escapes the catch
                // and fails the test.
                DataBuilder::Read(std::string(bytes).replace(i, 1, 1, damage));
            } catch (const DataBuilder::Malformed&) {
                ++refusals;
            }
        }
    }
    EXPECT_GT(refusals, 0);
}

TEST(LevelFile, ReadsWhatOtherWritersMayProduce) {
    // Minus one as a 64-bit varint: nine bytes with the continuation bit set, then the last single
    // bit.
    const std::string minusOne = std::string(9, '\xFF') + '\x01';
    const std::string unknownField = "\x90\x03\x07";
    // One keyword whose location comes in two pieces, x = 3 and then y = 4; the reader has to
    // merge them instead of keeping just the last piece.
    const std::string splitLocation = Nested('\x0A', Nested('\x12', "\x08\x03") + Nested('\x12', "\x10\x04"));
    // The index list comes first packed (1, 2) and then as a single 0, which is appended. The
    // level's size is given as 5 and then as -1, and the later value wins. The s suffix keeps the
    // zero byte in the literal.
    const Data::Root root = DataBuilder::Read(InPackage(Nested('\x3A', "\x01\x02") + "\x38\x00"s) + Nested('\x0A', "") +
                                              InLevel("\x20\x05" + unknownField + '\x20' + minusOne + splitLocation));
    ASSERT_EQ(root.packages.size(), 2u);
    EXPECT_EQ(root.packages[0].bonusInsertIndex, (std::vector{1, 2, 0}));
    EXPECT_EQ(root.packages[1].levels.at(0).size, -1);
    EXPECT_EQ(root.packages[1].levels.at(0).keywords.at(0).location.Start(), Point(3, 4));
}

TEST(LevelFile, MalformedFieldsAreRefused) {
    const std::string entry = Nested('\x42', Nested('\x0A', "7"));
    // Among these are a map that holds the key "7" twice, a length of 127 with nothing behind it,
    // and a length of 4294967295.
    for (const std::string& bytes : {InPackage("\x28\x02"), InPackage("\x08\x01"), InLevel(entry + entry),
                                     InPackage("\x0A\x7F"), "\x12\xFF\xFF\xFF\xFF\x0F"s})
        EXPECT_THROW(DataBuilder::Read(bytes), DataBuilder::Malformed) << testing::PrintToString(bytes);
}

TEST(DataContainer, AFailedReloadKeepsTheTreeAndItsHolders) {
    const Handle<const Data::Level> level = Install().packages[0].levels[0];
    const size_t holderCount = ContextPool::List().size();
    // One for the save data, and three for each of the seven packages: the package itself and its
    // two levels, 22 in all.
    EXPECT_EQ(holderCount, 1 + 7 * 3u);

    // Announces 127 bytes and ends there, so the reload fails and the old tree has to stay, at the
    // same addresses.
    test::PutResource("Data.Root.TEST.bin", "\x12\x7F");
    Root::Reload();
    EXPECT_EQ(level, Root::Data().FindLevel(0, 0));
    EXPECT_EQ(ContextPool::List().size(), holderCount);
}

TEST(DataContainer, AMissingFileEndsTheGameWithItsName) {
    Root::SetPostfix("NOWHERE");
    EXPECT_THROW(Root::Data(), Resources::Missing);
    EXPECT_GT(test::Logged("Data.Root.NOWHERE.bin"), 0);
    // value_or(0) makes a game that was not asked to end fail here too.
    EXPECT_NE(test::TheEngine().ExitCode().value_or(0), 0);
}

TEST(DataContainer, ToolsLoadSavedFilesAndTexts) {
    Root::SetPostfix("X");
    Root::SaveBinary(RichRoot());
    Root::LoadBinaryFromFile(Application::DataFolder() / "Data/Resources/Data.Root.X.bin.bytes");
    EXPECT_TRUE(Root::Data() == RichRoot());

    // Without a text file Load gives an empty tree; null is kept for a text that can't be parsed,
    // as below.
    EXPECT_TRUE(Root::Load()->packages.empty());
    const auto text = Application::DataFolder() / "Data/text/X/Data.Root.txt";
    ASSERT_TRUE(Files::Write(text, R"({"packages":[{"name":"MEADOW"}]})"));
    EXPECT_EQ(Root::Load()->packages.at(0).name, "MEADOW");
    ASSERT_TRUE(Files::Write(text, "{\n  ?"));
    EXPECT_EQ(Root::Load(), nullptr);
    EXPECT_EQ(test::Logged("on Data.Root.txt Line:2  Col:3"), 1);
}

}  // namespace

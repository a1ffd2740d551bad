/*
 * Saves levels, groups and packages through the level editor and compares the JSON left on disk
 * with what was put in. The fixture moves into a temporary folder before it builds the editor
 * scene, so the relative "Assets/Data" paths resolve there. Tests set fields of the handler, its
 * makers or its generator directly, call the save, and read the result back with Written or by
 * opening the level again.
 */
#include "devtools/editor/editor_files.h"

#include <gtest/gtest.h>

#include "data/levels/data_container.h"
#include "devtools/editor/level_editor_scene_handler.h"
#include "engine/io/files.h"
#include "support/frames.h"
#include "support/test_engine.h"

using LevelEditor::Json;

namespace {

class EditorFiles : public testing::Test {
protected:
    EditorFiles() {
        std::filesystem::current_path(test::TempFolder());
        Root::SetPostfix("MASTER");
        RegisterEditorTemplates();
        BuildLevelEditorScene();
        editor = SceneObject::FindAll<LevelEditorSceneHandler>(Search::All).at(0);
        editor->SetActive(true);
    }

    // A missing file or malformed JSON throws here, so a test ends with an exception instead of
    // comparing against nothing.
    static Json Written(const std::string& name) {
        return Json::parse(Files::Read("Assets/Data/text/MASTER/" + name).value());
    }

    Handle<LevelEditorSceneHandler> editor;
};

}  // namespace

TEST_F(EditorFiles, SavingKeepsAreasAndCountsTheWordsThatCrossAClue) {
    using enum GameUtility::DIRECTION;
    Data::Level level;
    level.size = 3;
    // Read in rows of three this is OAK, WBB, LBB. OAK takes indexes 0, 1, 2 and OWL goes down
    // through 0, 3, 6, so the two share the O.
    level.board = "OAKWBBLBB";
    level.keywords = {{"OAK", {0, 0, E}}};
    level.hiddenWords = {{"OWL", {0, 0, S}}};
    level.vocaKeys = {"OA"};
    level.areaInfos = {{.v1 = 1, .v2 = 1, .v3 = 2, .v4 = 2}};
    level.objectInfos = {{"0", {}}, {"4", {}}, {"9", {}}, {"first", {}}};
    editor->LoadLevelInternal(level);
    editor->authorInspector = level.author = "robin";

    ASSERT_TRUE(editor->SaveLevelToFile());
    level.key = "levels.1";
    // Just the clue on cell 0 survives, with 2 for the two words that cross there. Cell 4 is a B
    // in no word, 9 is one past the last index 8, and "first" is no index.
    level.objectInfos = {{"0", {.v1 = 2}}};
    EXPECT_EQ(Written("split/" + editor->packageName + "/1.txt"), Json(level));
    EXPECT_FALSE(editor->CheckModified());

    // OAK now stands in both lists, and the save is refused as a duplicate.
    level.hiddenWords = level.keywords;
    editor->LoadLevelInternal(level);
    EXPECT_FALSE(editor->SaveLevel());
    EXPECT_EQ(test::Logged("중복된 Keyword 가 존재함"), 1);
}

TEST_F(EditorFiles, PackagesFollowTheirRenamedGroupAndANewOneHasOneLevel) {
    editor->groupMaker->normal.name = "Saplings";
    editor->groupMaker->Edit();
    EXPECT_EQ(Written("groupinfo.txt")["names"][0], "Saplings");
    EXPECT_EQ(Written("packages.txt")[0]["group"], "Saplings");

    PackageMaker& maker = *editor->packageMaker;
    for (const char* name : {"fen", "../outside", "ORCHARD"}) {
        maker.pkname = name;
        maker.Add();
    }
    // The last entry is still fen, so neither of the two later names was appended after it.
    const Json added = Written("packages.txt").back();
    EXPECT_EQ(added["levels"], "fen_package");
    EXPECT_EQ(added["reward"], 10);
    EXPECT_EQ(Written("fen_package.txt").size(), 1u);
    // A new package starts with one level, so more than one shows that ORCHARD was not replaced by
    // a fresh package.
    EXPECT_GT(Written("ORCHARD_package.txt").size(), 1u);
}

TEST_F(EditorFiles, EveryLevelIsAuthoredIntoAFileOfItsOwn) {
    LevelEditorSceneHandler::AuthorAllLevel();
    const Data::Package& package = Root::Data().packages[0];
    const Json second = Written("000_NORMAL/000_" + package.name + "/2.txt");
    EXPECT_EQ(second["board"], package.levels[1].board);
    EXPECT_TRUE(second.contains("author"));
}

TEST_F(EditorFiles, WhatIsSavedOpensAgainWithEachLetterInACell) {
    ASSERT_TRUE(Files::Write("Assets/Data/works/NegativeWordsJson.txt", "[]"));
    editor->LoadLevelFromFile(editor->levelIdx);
    Generator& generator = *editor->editorManager->generator;
    generator._boardSize = 6;
    // The refused word comes first, so the board that "cafe" leaves is the one examined after the
    // loop. Both rounds must save and reopen alike, whether or not the generation succeeded.
    for (const std::string word : {"café", "cafe"}) {
        generator._keywords = {word};
        EXPECT_EQ(generator.Generate(), word == "cafe");
        editor->editorManager->OnClickAutoFill();
        const auto saved = editor->SaveLevelToFile();
        ASSERT_TRUE(saved) << word;

        editor->LoadLevelFromFile(editor->levelIdx);
        ASSERT_TRUE(editor->editorManager->Board()) << word;
        const Data::Level opened = editor->editorManager->Board()->Snapshot();
        EXPECT_EQ(opened.board, saved->board) << word;
        EXPECT_EQ(opened.keywords, saved->keywords) << word;
    }
    const Data::Level opened = editor->editorManager->Board()->Snapshot();
    ASSERT_EQ(opened.keywords.size(), 1u);
    EXPECT_EQ(opened.keywords[0].text, "CAFE");
    for (int i = 0; const Point cell : opened.keywords[0].Cells())
        EXPECT_EQ(opened.board[cell.x + cell.y * 6], "CAFE"[i++]);

    // A text that would not come back as it was written is not written at all.
    const std::string path = "Assets/Data/text/MASTER/split/" + editor->packageName + "/1.txt";
    const auto before = Files::Read(path);
    // 0xC3 opens a two-byte UTF-8 sequence, and nothing follows it here.
    editor->authorInspector = "robin\xC3";
    EXPECT_FALSE(editor->SaveLevelToFile());
    EXPECT_EQ(test::Logged("Cannot write " + path + ": a text in it is not UTF-8"), 1);
    EXPECT_EQ(Files::Read(path), before);
}

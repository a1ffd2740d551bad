#pragma once

#include "devtools/editor/level_editor_manager.h"
#include "devtools/editor/makers.h"
#include "ui/director/handlers.h"

// The level editor's screen: which level is being edited, its file, and its test play. Nothing in the game leads here.
class LevelEditorSceneHandler final : public ScreenHandler {
public:
    static constexpr char kName[] = "LevelEditorScene";

    void OnEnterScene(const Param&) override;
    void OnLeaveScene() override { editorManager->Clear(); }

    // The level's file; without one the data set's level, or else an empty board.
    void LoadLevelFromFile(int index);
    void LoadLevelInternal(const Data::Level& newLevel);

    // Each of these first asks about unsaved changes. Normal levels count from 1, the others from 0.
    void BeforeLevel();
    void AfterLevel() { GoTo(levelIdx + 1); }
    void LoadLevel() { GoTo(levelIdxInspector); }
    void LoadDefaultBonusLevel();
    void LoadDefaultHolidayMission();
    void OnClickHome();

    // The edited level with its key and author; nothing when it fails a check.
    std::optional<Data::Level> SaveLevel();
    // What was written; nothing, with a report, when nothing was.
    std::optional<Data::Level> SaveLevelToFile(int index);
    std::optional<Data::Level> SaveLevelToFile() { return SaveLevelToFile(levelIdx); }
    bool CheckModified();

    void OnPlayButton();
    void OnClickTestPlay();

    // Writes every level of the data set to a file of its own, with an author.
    static void AuthorAllLevel();
    static void SplitThemeToLevels();
    void NormalizeAllLevels();

    std::string GetTextPath() const;

    Handle<LevelEditorManager> editorManager;
    Handle<GroupMaker> groupMaker;
    Handle<PackageMaker> packageMaker;
    Handle<Label> title;

    // The level being edited.
    GameUtility::MODE currentMode = GameUtility::MODE::DEFAULT;
    std::string packageName;
    int levelIdx = 1;

    // What the inspector holds; the first three take effect with the next load.
    GameUtility::MODE modeInspector = GameUtility::MODE::DEFAULT;
    std::string packageNameInspector;
    int levelIdxInspector = 1;
    std::string authorInspector;
    bool bypassModifiedCheck = false;

private:
    void OnCreated() override;

    std::string LevelPath(int index) const;
    bool IsBoardEdited() const;
    // The designer stays on the level after the back key, and when saving fails.
    void AskAboutChanges(const Action& leave);
    void GoTo(int index);
    std::optional<Data::Level> SaveLevelOrReport();

    // As it was last loaded or saved.
    Data::Level storedBoard;
};

void BuildLevelEditorScene();
// The tile and the cell.
void RegisterEditorTemplates();

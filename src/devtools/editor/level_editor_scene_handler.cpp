/*
 * Decides which level is on the editor's board, loads it, and writes it back to a text file. Moves
 * to another level go through GoTo, which lets AskAboutChanges settle unsaved work before the
 * inspector's choice becomes the current level. Loading tries the level's own file first, then the
 * data set, then a blank board. A snapshot taken after each successful load and save is what later
 * tells an edited board from an untouched one. Saving and test play both build the level through
 * SaveLevel, so a board that fails a check is neither written nor played.
 */
#include "devtools/editor/level_editor_scene_handler.h"

#include "data/levels/data_container.h"
#include "device/alert.h"
#include "devtools/editor/editor_dialog.h"
#include "devtools/editor/editor_files.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "play/session/stage_log.h"
#include "play/session/test_play.h"

using namespace LevelEditor;
using GameUtility::MODE;

namespace {

constexpr int kNewBoardSize = 6, kNewMissionRows = 12;

// Null for an index outside the list, such as the -1 that normal level 0 turns into below. The
// pointer leads into the list itself, so it is valid only while that list stays unchanged.
const Data::Level* ElementOf(const std::vector<Data::Level>& levels, int index) {
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

const Data::Level* FindShippedLevel(MODE mode, const std::string& packageName, int index) {
    // The present calendar's boards are generated on the device, so it has none to offer.
    if (mode == MODE::HOLIDAY_MISSION) return ElementOf(Root::Data().holidayMissions, index);
    // Bonus levels count from 0 and the others from 1: index 1 means bonuses[1] in one case and
    // levels[0] in the other.
    for (const Data::Package& package : Root::Data().PackagesOf(mode))
        if (package.name == packageName)
            return mode == MODE::BONUS_CHALLENGE ? ElementOf(package.bonuses, index)
                                                 : ElementOf(package.levels, index - 1);
    return nullptr;
}

// A new board is 6 by 6, 36 blanks; a holiday mission has 6 columns and 12 rows, 72 blanks. Only
// the width goes into size, so the rows follow from the length of board.
Data::Level EmptyLevel(MODE mode) {
    Data::Level level;
    level.size = kNewBoardSize;
    level.board.assign(kNewBoardSize * (mode == MODE::HOLIDAY_MISSION ? kNewMissionRows : kNewBoardSize),
                       EditorLetter::kBlank);
    return level;
}

// Folders are numbered from 0 and files from 1: a second package "big_cat" with two levels gives
// 001_bigcat/1.txt and 001_bigcat/2.txt. Levels are taken by value, so the author is put on a copy
// and the data set keeps its own. The first failed write ends the run, and the files before it
// stay written.
bool AuthorPackages(const std::vector<Data::Package>& packages, const std::string& folder) {
    for (int number = 0; const Data::Package& package : packages) {
        const std::string name = fmt::format("{:03}_{}", number++, Strings::Replace(package.name, "_", ""));
        for (int levelNumber = 1; Data::Level level : package.levels) {
            level.author = StageLog::AuthorOrUnknown(level);
            if (!WriteFile(fmt::format("{}{}/{}.txt", folder, name, levelNumber++), level)) return false;
        }
    }
    return true;
}

// Logs the question, and gives it for showing.
device::Alert PutSaveQuestion(const std::string& packageName, int levelIdx) {
    // The first button saves and the second goes on without saving. AskAboutChanges compares the
    // answer with these same texts, so they have to differ from each other.
    const device::Alert question{
        "확인", fmt::format("현재 수정중인 레벨 {0}-{1}을 저장하시렵니까?", packageName, levelIdx), "저장", "무시"};
    DisplayDialog(question.title, question.message, question.positiveButton, question.negativeButton);
    return question;
}

Routine WaitOneFrame() { co_await NextFrame{}; }

}  // namespace

// A package name that is set already is kept. Otherwise both the current and the inspector's name
// get the first package, because GoTo copies the inspector's name over the current one.
void LevelEditorSceneHandler::OnCreated() {
    groupMaker->Init();
    packageMaker->Init();
    if (const Data::Package* first = Root::Data().FindPackage(0); first && packageName.empty())
        packageName = packageNameInspector = first->name;
}

void LevelEditorSceneHandler::OnEnterScene(const Param&) { LoadLevelFromFile(levelIdx); }

// Paths

std::string LevelEditorSceneHandler::GetTextPath() const {
    // Package "carrot" has its normal levels in split/carrot, its bonus levels in
    // split/carrot/bonus and its pro levels in split/promode/carrot, so equal numbers never meet
    // in one folder. Holiday missions belong to no package.
    const std::string base = GetDataPath() + "split/";
    if (currentMode == MODE::HOLIDAY_MISSION) return base + "/holidaymission";
    if (currentMode == MODE::PRO_MODE) return base + "/promode/" + packageName;
    return base + packageName + (currentMode == MODE::BONUS_CHALLENGE ? "/bonus" : "");
}

std::string LevelEditorSceneHandler::LevelPath(int index) const {
    return fmt::format("{0}/{1}.txt", GetTextPath(), index);
}

// Loading

void LevelEditorSceneHandler::LoadLevelFromFile(int index) {
    // Cleared before anything is read, so a file that cannot be parsed does not leave the former
    // level under the new title.
    editorManager->Clear();
    title->SetText(fmt::format("{}-{}", currentMode == MODE::HOLIDAY_MISSION ? "holidaymission" : packageName, index));

    // A damaged file leaves the editor empty, so that nothing is saved over it.
    if (const std::string path = LevelPath(index); Files::Read(path)) {
        // Raised before the parsing, so that a notice from there replaces this one and not the
        // other way round.
        noticed.Raise("Loaded " + path);
        ReadFile(path, [this](const Json& json) { LoadLevelInternal(json.get<Data::Level>()); });
        return;
    }
    const Data::Level* shipped = FindShippedLevel(currentMode, packageName, index);
    noticed.Raise(shipped ? "Loaded from the data set" : "A new level");
    LoadLevelInternal(shipped ? *shipped : EmptyLevel(currentMode));
}

void LevelEditorSceneHandler::LoadLevelInternal(const Data::Level& newLevel) {
    // Without its key, the copy cannot touch the player's record of that level.
    Data::Level level = newLevel;
    level.key.clear();
    if (!editorManager->Load(level, currentMode)) return;
    // Taken from the board and not from the level, so that later comparisons set two snapshots
    // side by side. When Load fails, the former snapshot and author stay.
    storedBoard = editorManager->Board()->Snapshot();
    // A level without an author leaves the inspector's name in place, and that name is then saved
    // with it.
    if (!level.author.empty()) authorInspector = level.author;
}

// The current mode, package and index change only once leaving is agreed. Until then they still
// name the old level, so a save made from the question goes to the old file.
void LevelEditorSceneHandler::GoTo(int index) {
    if (!CheckPackageName(packageNameInspector)) return;
    AskAboutChanges([this, index] {
        currentMode = modeInspector;
        packageName = packageNameInspector;
        levelIdx = levelIdxInspector = index;
        LoadLevelFromFile(index);
    });
}

void LevelEditorSceneHandler::OnClickHome() {
    AskAboutChanges([] { Scene::ChangeTo("MainScene"); });
}

void LevelEditorSceneHandler::BeforeLevel() {
    if (levelIdx > 1) GoTo(levelIdx - 1);
}

void LevelEditorSceneHandler::LoadDefaultBonusLevel() {
    // These two have no bonus level.
    if (packageNameInspector == "apple" || packageNameInspector == "bag") packageNameInspector = "carrot";
    modeInspector = MODE::BONUS_CHALLENGE;
    GoTo(0);
}

void LevelEditorSceneHandler::LoadDefaultHolidayMission() {
    // A mission needs no package, but GoTo checks the inspector's name all the same; the current
    // name keeps a half-typed one from stopping the move.
    packageNameInspector = packageName;
    modeInspector = MODE::HOLIDAY_MISSION;
    GoTo(0);
}

// Saving

std::optional<Data::Level> LevelEditorSceneHandler::SaveLevel() {
    // Builds the level in memory and writes nothing. The board does not supply the key and the
    // author: level 3 gets "levels.3", and the author comes from the inspector.
    if (!Debugger::Assert(editorManager->Board() != nullptr, "No level is loaded")) return std::nullopt;
    auto level = editorManager->GetLevelData();
    if (!level) return std::nullopt;
    level->key = "levels." + std::to_string(levelIdx);
    level->author = authorInspector;
    return level;
}

std::optional<Data::Level> LevelEditorSceneHandler::SaveLevelOrReport() {
    std::string reason;
    Subscription listening = noticed.Subscribe([&reason](const std::string& notice) { reason = notice; });
    auto level = SaveLevel();
    // Ended before the error below is shown, so that reason holds only the last notice raised
    // during SaveLevel.
    listening.End();
    if (level) return level;

    DisplayError("Level Data is null", "OK");
    // The failed check says more, so that stays on the screen.
    if (!reason.empty()) noticed.Raise(reason);
    return std::nullopt;
}

std::optional<Data::Level> LevelEditorSceneHandler::SaveLevelToFile(int index) {
    const std::string path = LevelPath(index);
    auto level = SaveLevelOrReport();
    // The snapshot is renewed only after the write has succeeded; after a failed one the board
    // still counts as edited.
    if (!level || !WriteFile(path, *level)) return std::nullopt;
    storedBoard = editorManager->Board()->Snapshot();
    Console::Info("LevelEditorSceneHandler.SaveLevelToFile : " + path);
    noticed.Raise("Saved " + path);
    return level;
}

// Compares the whole text that would be saved with the text in the file, so a changed author
// counts as well as a changed letter. False also when there is no file or the level fails a check;
// IsBoardEdited covers those cases.
bool LevelEditorSceneHandler::CheckModified() {
    if (bypassModifiedCheck || !editorManager->Board()) return false;
    const auto saved = Files::Read(LevelPath(levelIdx));
    if (!saved) return false;
    const auto level = SaveLevelOrReport();
    return level && TextOf(*level) != *saved;
}

// CheckModified cannot tell for a level that has no file yet or fails a check.
bool LevelEditorSceneHandler::IsBoardEdited() const {
    return !bypassModifiedCheck && editorManager->Board() && editorManager->Board()->Snapshot() != storedBoard;
}

void LevelEditorSceneHandler::AskAboutChanges(const Action& leave) {
    if (!CheckModified() && !IsBoardEdited()) return leave();
    const device::Alert question = PutSaveQuestion(packageName, levelIdx);
    // The answer may come later, so leave and question are held by value. An empty answer equals
    // neither button and the designer stays; a save is tried only for the first button, and
    // leaving then depends on its success.
    question.Show(WhileAlive(*this, [this, leave, question](const std::optional<std::string>& answer) {
        if (answer == question.negativeButton || (answer == question.positiveButton && SaveLevelToFile())) leave();
    }));
}

// Test play

void LevelEditorSceneHandler::OnPlayButton() {
    Scene::Lock();
    // Test play saves in any case, so there is no answer to wait for.
    if (CheckModified()) PutSaveQuestion(packageName, levelIdx);
    Scene::Unlock();
    OnClickTestPlay();
}

void LevelEditorSceneHandler::OnClickTestPlay() {
    const auto level = SaveLevelToFile();
    if (!level) return;
    // Checked after the save, so a board without words is stored even though it cannot be played.
    if (level->keywords.empty()) return DisplayError("The level has no keyword to find");
    Scene::ChangeTo(currentMode == MODE::HOLIDAY_MISSION ? "HolidayPlayScene" : "PopModePlayScene",
                    TestPlayParam(*level, currentMode, kName));
}

// The whole data set

void LevelEditorSceneHandler::AuthorAllLevel() {
    const std::string chosen = Prefs::GetString("DataSet");
    const std::string folder = kTextFolder + (chosen.empty() ? "MASTER" : chosen);
    // Hard packages are written only when all the normal ones were, and the notice appears only
    // when both are done.
    if (AuthorPackages(Root::Data().packages, folder + "/000_NORMAL/") &&
        AuthorPackages(Root::Data().hardPackages, folder + "/001_HARD/"))
        noticed.Raise("Saved every level under " + folder);
}

void LevelEditorSceneHandler::SplitThemeToLevels() {
    DisplayDialog("주의", "merge된 레벨파일로 split폴더의 모든 파일을 대치합니다. 계속할까요?", "예", "아니오");
}

void LevelEditorSceneHandler::NormalizeAllLevels() { StartRoutine(WaitOneFrame()); }

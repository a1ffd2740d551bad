#pragma once

#include "devtools/editor/editor_letter_board.h"
#include "devtools/generator/generator.h"
#include "engine/input/input.h"
#include "play/classic/keyword_board.h"

// The list of words below the editor's board. It shows the hidden words too.
class EditorKeywordBoard final : public KeywordBoard {
public:
    void Load(const Data::Level& level, GameUtility::MODE mode) override;
    // Null where there is no entry.
    KeywordBase* EntryAt(Vec2 world) const;
};

// The editor's controller: turns the pointer and the keys into changes of the board, and assembles the edited level.
// A first press on a word selects it and a second one picks it up; the arrow keys turn it while it is held.
class LevelEditorManager final : public Component {
public:
    enum class EDIT_MODE { LETTER, CLUE, ROLLING_AREA };

    // False, with a report, for a level that does not fit its board.
    bool Load(const Data::Level& level, GameUtility::MODE levelMode);
    void Clear();
    void Lock() { isLock = true; }
    void Unlock() { isLock = false; }

    // Nothing, with a report, when the board fails a check.
    std::optional<Data::Level> GetLevelData();
    // Null while nothing is loaded.
    EditorLetterBoard* Board() const { return letterBoard.Get(); }

    void OnClickAutoFill();
    void OnClickEmpty();

    Handle<Camera> camera;
    Handle<EditorLetterBoard> defaultLetterBoard;
    Handle<EditorScrollLetterBoard> scrollLetterBoard;
    Handle<Generator> generator;
    Handle<EditorKeywordBoard> keywordBoard;
    Handle<Label> editModeLabel;

private:
    bool IsDailyMission() const { return mode == GameUtility::MODE::HOLIDAY_MISSION; }
    bool IsMovingWord() const;

    void RegisterEvent();
    void UnRegisterEvent() { subscriptions.Clear(); }
    void ShowLevel(const Data::Level& level);
    void OnCompleteGenerate(const Data::Level& level);
    void SetEditMode(EDIT_MODE newMode);

    void OnPress(Vec2 position);
    void OnPressForEditClue(GridCell& cell);
    void OnPressForEditLetter(GridCell& cell);
    void OnPressKeyword(EditorSelectedKeyword* word);
    void SelectLetter(GridCell& cell);
    void Deselect();
    void OnDragMove(Vec2 position);
    void OnHold(Vec2 position);
    void CheckSelectedKeywordState(Vec2 position);
    void OnRelease();

    void OnGui() override;
    void OnSpecialKeyDown(Key key);
    void OnArrowKeyDown(Key key);
    void OnCharKeyDown(Key key);

    Handle<EditorLetterBoard> letterBoard;
    // Where the dragged word would start.
    Handle<GridCell> endCheckCell;
    // At most one of these is set.
    Handle<EditorSelectedKeyword> selectedKeyword;
    Handle<EditorLetter> selectedLetter;
    bool isLock = false;
    Data::Level originalLevel;
    GameUtility::MODE mode = GameUtility::MODE::DEFAULT;
    EDIT_MODE editMode = EDIT_MODE::LETTER;
};

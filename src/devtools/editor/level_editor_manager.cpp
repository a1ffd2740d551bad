/*
 * Runs an editing session: it loads a level into one of two letter boards and the word list, turns
 * pointer and key events into edits, and hands back a checked level. Pressing a word selects it,
 * pressing it again lifts it, dragging previews the landing, and releasing commits or cancels.
 * Selection and the target cell are shared by the handlers and dropped together in Deselect, which
 * has to run before the tiles and words they refer to are removed. The letter board pointer is
 * null between Clear and the next Load, so entry points that can run then test it.
 */
#include "devtools/editor/level_editor_manager.h"

#include "devtools/editor/board_rules.h"
#include "devtools/editor/editor_dialog.h"
#include "platform/diagnostics/debugger.h"
#include "play/words/hidden_word.h"
#include "ui/input/input_manager.h"

using GameUtility::MODE;
using LevelEditor::DisplayError;
using WordState = EditorSelectedKeyword::STATE;

namespace {

constexpr std::array kEditModeNames{"LETTER", "CLUE", "ROLLING_AREA"};
// Downward, for a notch away from the designer.
constexpr float kScrollPerNotch = -3;

// Null for a miss and for a collider that sits on something other than a cell.
GridCell* CellOf(const BoxCollider* hit) { return hit ? hit->Object().Get<GridCell>() : nullptr; }

// Reports the fault itself, so callers just stop. The flag is false for HOLIDAY_MISSION alone.
bool FitsBoard(const Data::Level& level, MODE mode) {
    const auto fault = LevelEditor::FindLayoutFault(level, mode != MODE::HOLIDAY_MISSION);
    if (fault) DisplayError(*fault);
    return !fault;
}

}  // namespace

void EditorKeywordBoard::Load(const Data::Level& level, MODE mode) {
    KeywordBoard::Load(level, mode);
    PlayStartAnimation().Complete(Callbacks::Run);
    // Hidden words are numbered from 0, and the first null ends the loop.
    for (int i = 0; HiddenWord* word = GetHiddenWord(i); ++i) word->AnimateOpenComplete(true);
}

KeywordBase* EditorKeywordBoard::EntryAt(Vec2 world) const {
    for (const auto& entry : Keywords())
        if (entry->IsActive() && entry->GetRenderedBound().Contains(Vec2(entry->ToLocal(world)))) return entry.Get();
    return nullptr;
}

// Loading

bool LevelEditorManager::Load(const Data::Level& level, MODE levelMode) {
    // Checked before Clear, so a refused level leaves the present one loaded and editable.
    if (!FitsBoard(level, levelMode)) return false;
    Clear();
    // Kept because the boards do not carry the vocaKeys and areaInfos, which GetLevelData copies
    // from here.
    originalLevel = level;
    mode = levelMode;
    SetEditMode(EDIT_MODE::LETTER);
    scrollLetterBoard->SetActive(IsDailyMission());
    defaultLetterBoard->SetActive(!IsDailyMission());
    letterBoard = IsDailyMission() ? scrollLetterBoard.Get() : defaultLetterBoard.Get();

    RegisterEvent();
    generator->Load(level, mode);
    ShowLevel(level);
    return true;
}

void LevelEditorManager::ShowLevel(const Data::Level& level) {
    // Deselecting sends a lifted word back to its cells, so it has to come before the reset
    // destroys that word.
    Deselect();
    Unlock();
    letterBoard->ResetBoard();
    letterBoard->Load(level);
    keywordBoard->Load(level, mode);
}

void LevelEditorManager::Clear() {
    UnRegisterEvent();
    Deselect();
    // The pointer is already null while the board is being reset. It is also null before the first
    // load, when there is nothing to reset.
    if (letterBoard) std::exchange(letterBoard, nullptr)->ResetBoard();
    keywordBoard->ResetBoard();
}

void LevelEditorManager::RegisterEvent() {
    using Pointer = InputManagerWithStylusPen;
    subscriptions += Generator::OnCompleteGenerate.Subscribe([this](const auto& level) { OnCompleteGenerate(level); });
    subscriptions += Generator::OnRefuseWord.Subscribe([](const std::string& why) { DisplayError(why); });
    subscriptions += Pointer::onMouseDown.Subscribe([this](Vec2 at) { OnPress(at); });
    subscriptions += Pointer::onMouseDrag.Subscribe([this](Vec2 at) { OnDragMove(at); });
    subscriptions += Pointer::onMousePress.Subscribe([this](Vec2 at) { OnHold(at); });
    subscriptions += Pointer::onMouseUp.Subscribe([this](Vec2) { OnRelease(); });
}

// A generation that stopped early still gives the designer what it placed, and says what it left out.
void LevelEditorManager::OnCompleteGenerate(const Data::Level& level) {
    if (!FitsBoard(level, mode)) return;
    ShowLevel(level);
    const size_t placed = level.keywords.size() + level.hiddenWords.size();
    // With 12 words placed and 3 left over, the dialog says that 3 of 15 found no place.
    const size_t unplaced = generator->Unplaced().size();
    if (unplaced == 0) return LevelEditor::noticed.Raise(fmt::format("Placed {} words", placed));
    LevelEditor::DisplayDialog("주의", fmt::format("{} of {} words found no place", unplaced, placed + unplaced), "Ok");
}

void LevelEditorManager::SetEditMode(EDIT_MODE newMode) {
    editMode = newMode;
    // The names are indexed by the mode's value, so their order and number must follow the enum.
    editModeLabel->SetText(kEditModeNames[static_cast<size_t>(editMode)]);
}

void LevelEditorManager::OnClickAutoFill() {
    if (letterBoard) letterBoard->OnClickAutoFill();
}

void LevelEditorManager::OnClickEmpty() {
    // The selected free tile may be among those handed back below.
    Deselect();
    if (letterBoard) letterBoard->OnClickEmpty();
}

// The pointer

bool LevelEditorManager::IsMovingWord() const {
    return !isLock && selectedKeyword && selectedKeyword->State() == WordState::MOVE;
}

void LevelEditorManager::OnPress(Vec2 position) {
    const BoxCollider* hit = Raycast(position);
    // A word in the air takes no further presses, so a second one cannot change the selection in
    // the middle of a drag.
    if (isLock || !hit || IsMovingWord()) return;

    if (GridCell* cell = CellOf(hit)) {
        if (editMode == EDIT_MODE::CLUE) OnPressForEditClue(*cell);
        if (editMode == EDIT_MODE::LETTER) OnPressForEditLetter(*cell);
    } else if (editMode == EDIT_MODE::LETTER && hit->Object().IsUnder(keywordBoard->Object())) {
        // Pressing an entry in the word list acts on the board word with the same text, as if its
        // tiles had been pressed.
        if (const KeywordBase* entry = keywordBoard->EntryAt(camera->ScreenToWorld(position)))
            OnPressKeyword(letterBoard->GetRelatedKeyword(*entry));
    }
}

void LevelEditorManager::OnPressForEditClue(GridCell& cell) {
    if (cell.IsCanBeClue()) cell.SetIsClue(!cell.IsClue());
}

void LevelEditorManager::OnPressForEditLetter(GridCell& cell) {
    // A word's tile takes precedence over a free letter, and at a crossing the cell's first word
    // tile decides.
    if (const EditorLetter* tile = cell.GetLetter(true)) return OnPressKeyword(letterBoard->GetRelatedKeyword(*tile));
    SelectLetter(cell);
}

void LevelEditorManager::OnPressKeyword(EditorSelectedKeyword* word) {
    // The first press selects and the second starts the move. A null word falls through and clears
    // the selection.
    if (word && selectedKeyword == word) return word->MoveStart();
    Deselect();
    selectedKeyword = word;
    if (word) word->Select();
}

void LevelEditorManager::SelectLetter(GridCell& cell) {
    Deselect();
    // Asking for a free letter never yields null, since the cell adds a blank if it has none.
    selectedLetter = cell.GetLetter(false);
    selectedLetter->Select();
}

// A word that is still in the air goes back to its cells.
void LevelEditorManager::Deselect() {
    if (selectedLetter) selectedLetter->CancelSelect();
    if (selectedKeyword) {
        // After a successful drop this puts the tiles on their new cells, because
        // MoveSelectedKeyword has already updated the stored location.
        selectedKeyword->CancelMove();
        selectedKeyword->CancelSelect();
    }
    selectedLetter = nullptr;
    selectedKeyword = nullptr;
    // Otherwise the next word lifted could be dropped on the cell where this one ended.
    endCheckCell = nullptr;
}

void LevelEditorManager::OnDragMove(Vec2 position) {
    if (!IsMovingWord()) return;
    // The difference brings the first tile under the pointer, and the others follow by the same
    // amount.
    selectedKeyword->Move(camera->ScreenToWorld(position) - Vec2(selectedKeyword->AnchorLetter().Position()));
    CheckSelectedKeywordState(position);
}

void LevelEditorManager::OnHold(Vec2 position) {
    const bool isLeft = Input::WasPressed(Key::Left);
    if (!IsMovingWord() || !(isLeft || Input::WasPressed(Key::Right))) return;
    const auto turn = isLeft ? GameUtility::RotateRight : GameUtility::RotateLeft;
    selectedKeyword->SetNewDirection(turn(selectedKeyword->NewDirection()));
    // Turning changes which cells the word would cover, so the drag is evaluated again even if the
    // pointer has not moved.
    OnDragMove(position);
}

void LevelEditorManager::CheckSelectedKeywordState(Vec2 position) {
    // Off the cells the last one remains the target, so a word can still be dropped when the
    // pointer strays past the edge.
    if (GridCell* cell = CellOf(Raycast(position))) endCheckCell = cell;
    if (endCheckCell)
        selectedKeyword->SetStateByMovable(endCheckCell->Coordinates() - selectedKeyword->Word().location.Start());
}

void LevelEditorManager::OnRelease() {
    if (!IsMovingWord()) return;
    // If no cell was reached since the word was lifted, it stays where it was, and the release
    // merely deselects it.
    if (endCheckCell && selectedKeyword->IsMovable())
        letterBoard->MoveSelectedKeyword(*selectedKeyword, endCheckCell->Coordinates());
    Deselect();
}

// The keys and the wheel

void LevelEditorManager::OnGui() {
    if (isLock || !letterBoard) return;
    for (const Key key : Input::PressedKeys()) {
        // A held key repeats, but acts once.
        if (!Input::WasPressed(key)) continue;
        if (!IsDailyMission()) OnSpecialKeyDown(key);
        if (IsDailyMission() && selectedLetter) OnArrowKeyDown(key);
        // The selection is tested again because Escape, handled just above, clears it.
        if (IsDailyMission() && selectedLetter) OnCharKeyDown(key);
    }
    if (const float delta = Input::Wheel() * kScrollPerNotch; IsDailyMission() && delta != 0) {
        Console::Info(fmt::format("---- test : {:g}", delta));
        scrollLetterBoard->MoveScroll(delta);
    }
}

void LevelEditorManager::OnSpecialKeyDown(Key key) {
    // The remainder wraps from the last mode to the first: (2 + 1) % 3 is 0.
    if (key == Key::Tab) SetEditMode(EDIT_MODE((static_cast<size_t>(editMode) + 1) % kEditModeNames.size()));
}

void LevelEditorManager::OnArrowKeyDown(Key key) {
    static const std::map<Key, Point> kSteps{
        {Key::Up, {0, -1}}, {Key::Down, {0, 1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    if (key == Key::Escape) return Deselect();
    if (!kSteps.contains(key)) return;
    GridCell* target = letterBoard->At(selectedLetter->Cell->Coordinates() + kSteps.at(key));
    // At the board's edge, or next to a cell that holds a word, the selection stays put.
    if (target && !target->IsIncludePartOfKeyword()) SelectLetter(*target);
}

void LevelEditorManager::OnCharKeyDown(Key key) {
    // The cast relies on letter keys having the codes of the capital letters.
    if (key >= Key{'A'} && key <= Key{'Z'}) selectedLetter->SetText(static_cast<char>(key));
}

// The result

std::optional<Data::Level> LevelEditorManager::GetLevelData() {
    const EditorLetterBoard* expected = IsDailyMission() ? scrollLetterBoard.Get() : defaultLetterBoard.Get();
    if (!Debugger::Assert(letterBoard == expected, "잘못된 보드가 지정되었습니다!!")) return std::nullopt;
    // The selected tile may be a blank, which is about to be dropped.
    Deselect();

    // The checks run in this order and the first failure supplies the message, so one fault is
    // shown at a time.
    const char* fault = !letterBoard->IsValidKeywordDuplicate()  ? "중복된 Keyword 가 존재함"
                        : !letterBoard->IsValidKeywordLocation() ? "배치가 비정상적인 Keyword 가 존재함"
                                                                 : nullptr;
    if (fault) {
        DisplayError(fault);
        return std::nullopt;
    }

    // ToString is called for its effects: it drops blank tiles and reports a cell that is empty or
    // holds differing letters. Its text is not kept, since the snapshot below reads the trimmed
    // cells again.
    if (letterBoard->ToString().empty() || letterBoard->IsIncludeNegativeWords()) return std::nullopt;

    Data::Level level = letterBoard->Snapshot();
    level.category = static_cast<int>(generator->Category());
    level.description = generator->description;
    level.vocaKeys = originalLevel.vocaKeys;
    level.areaInfos = originalLevel.areaInfos;
    // What could not be opened again is not handed out to be saved.
    if (!FitsBoard(level, mode)) return std::nullopt;
    return level;
}

/*
 * Turns a level into a grid of pooled cells with a tile for each letter of each word, lets words
 * be moved across it, and reads the result back as level data. A tile on a word is referred to
 * from two sides, by the cell it sits in and by the word, and a move has to update both. Loading
 * appends to the grid and numbers cells by its length, so ResetBoard must come before a second
 * Load. The checks read a cell through its first tile, and ToString drops blanks, so it is run
 * before a Snapshot that is to be saved.
 */
#include "devtools/editor/editor_letter_board.h"

#include <fmt/format.h>

#include <set>

#include "data/visual_config.h"
#include "devtools/editor/board_rules.h"
#include "devtools/editor/editor_dialog.h"
#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "modules/pool/pooled.h"
#include "play/words/keyword_base.h"

using TYPE = EditorSelectedKeyword::TYPE;

void EditorLetterBoard::Load(const Data::Level& level) {
    // Cells and words must exist before clues are marked, because a cell shows as a clue only if
    // its first tile belongs to a word. The last step gives the unmarked cells their labels.
    LayOut(level, Object());
    MarkClues(level);
    RefreshClueLabels();
}

void EditorLetterBoard::LayOut(const Data::Level& level, SceneObject& parent) {
    const float extent = VisualConfig::Instance().Size(level.size);
    // The gap is the distance between neighbouring centres, so the outer columns lie at both ends
    // of the extent. With size 5 and extent 400, x starts at -200 and the gap is 100, which puts
    // the last column at 200. The size must be at least 2. Rows beyond the size continue downward
    // with the same gap.
    info = {level.size, level.Rows(), -extent / 2, extent / 2, extent / (level.size - 1)};

    for (const char letter : level.board) {
        // The grid's length before the append is the new cell's index, so the board string is read
        // row by row.
        GridCell& cell = GridCell::Create(letter, std::ssize(grid), level.size, parent);
        cell.SetLocalPosition(info.PositionOf(cell.Coordinates()));
        cell.RePositionAndSizeLetters(info.gap);
        cell.SetColliderSize(info.gap);
        grid.emplace_back(cell);
    }
    // Words come after the whole grid, since their letters are looked up in it. Hidden words
    // continue the colour numbering of the normal ones.
    for (const Data::Keyword& word : level.keywords) AddWord(TYPE::NORMAL, word);
    for (const Data::Keyword& word : level.hiddenWords) AddWord(TYPE::HIDDEN, word);
    // New tiles start with their marking off, so the present toggle settings are applied to them
    // here.
    OnClickToggleGridLine();
    OnClickToggleKeywordMarking();
}

void EditorLetterBoard::AddWord(TYPE type, const Data::Keyword& word) {
    const Color color = VisualConfig::Instance().MarkingColor(std::ssize(keywords));
    // Translucent, so that a crossing shows both words.
    for (const auto& tile : keywords.emplace_back(type, word, GetKeywordLetters(word), info).Letters())
        tile->markingImage->SetColor(color.WithAlpha(0.7f));
}

// A word takes over a cell's free tile if the letter matches, and otherwise gets a tile of its
// own. At a crossing the first word has already claimed the free tile, so the second adds another.
EditorSelectedKeyword::Tiles EditorLetterBoard::GetKeywordLetters(const Data::Keyword& keyword) const {
    EditorSelectedKeyword::Tiles tiles;
    for (const char letter : keyword.Letters())
        tiles.emplace_back(Handle(At(keyword.location.CellOf(std::ssize(tiles))))->GetKeywordLetter(letter));
    return tiles;
}

void EditorLetterBoard::MarkClues(const Data::Level& level) {
    for (const auto& [key, object] : level.objectInfos) {
        if (object.type != GameUtility::LETTER_OBJECT::CLUE) continue;
        // Keys are cell indices in decimal. On a 5 by 5 board "7" marks a cell, while "25" is out
        // of range and "x" becomes -1, so both end in the warning.
        const int index = Strings::ToInt(key).value_or(-1);
        if (index >= 0 && index < std::ssize(grid))
            grid[index]->SetIsClue(true);
        else
            Console::Warning("The clue \"" + key + "\" is on no cell");
    }
}

void EditorLetterBoard::RefreshClueLabels() {
    for (const auto& cell : grid) cell->SetClueCountLabel();
}

void EditorLetterBoard::ResetBoard() {
    keywords.clear();
    AbandonAll(grid);
    // A zero size makes Contains refuse every point, so At returns null on a reset board instead
    // of indexing an empty grid.
    info = {};
}

GridCell* EditorLetterBoard::At(Point cell) const {
    return info.Contains(cell) ? grid[cell.x + cell.y * Size()].Get() : nullptr;
}

EditorSelectedKeyword* EditorLetterBoard::GetRelatedKeyword(const EditorLetter& tile) {
    const auto found = std::ranges::find_if(keywords, [&](const auto& word) { return word.Contains(tile); });
    return found == keywords.end() ? nullptr : &*found;
}

EditorSelectedKeyword* EditorLetterBoard::GetRelatedKeyword(const KeywordBase& entry) {
    // Entries are matched by text, so of two equal words the first on the board is returned.
    const auto found = std::ranges::find(keywords, entry.Word().text, &EditorSelectedKeyword::Text);
    return found == keywords.end() ? nullptr : &*found;
}

void EditorLetterBoard::MoveSelectedKeyword(EditorSelectedKeyword& word, Point toPoint) {
    const Data::Location target{toPoint.x, toPoint.y, word.NewDirection()};
    // Testing the first and last cell is enough, because a straight word with both ends inside a
    // rectangle lies wholly inside it.
    if (!At(toPoint) || !At(target.CellOf(std::ssize(word.Letters()) - 1))) return word.CancelMove();

    for (int i = 0; const auto& tile : word.Letters()) {
        // Taking the tile out of its old cell first lets a word shift along its own line. Other
        // letters in the target cell stay, and a conflict with them is left to the checks before
        // saving.
        tile->Cell->RemoveLetter(*tile);
        GridCell& cell = *At(target.CellOf(i++));
        // A blank left in the cell would hide the word's letter from the checks.
        cell.Trim();
        cell.AddLetter(*tile);
    }
    word.SetLocation(target);
    RefreshClueLabels();
}

bool EditorLetterBoard::IsValidKeywordDuplicate() const {
    std::set<std::string> seen;
    return std::ranges::all_of(keywords, [&](const auto& word) { return seen.insert(word.Text()).second; });
}

bool EditorLetterBoard::IsValidKeywordLocation() const {
    for (const EditorSelectedKeyword& word : keywords) {
        std::string spelled;
        for (const Point cell : word.Word().Cells()) {
            if (!At(cell)) return false;
            // Text gives the cell's first tile, so a word laid over a different letter is caught
            // when that letter comes first: CAT over an older O spells COT and fails.
            spelled += At(cell)->Text();
        }
        if (spelled == word.Word().Letters()) continue;
        Console::Error("--- kwd location error : " + word.Text());
        return false;
    }
    return true;
}

bool EditorLetterBoard::IsIncludeNegativeWords() {
    // The list is loaded at the first check and kept for the life of this board, so later changes
    // to its source are not picked up.
    if (!negativeDic) negativeDic = LevelEditor::LoadNegativeWords();
    const auto found = LevelEditor::FindNegativeWord(Snapshot(), *negativeDic);
    if (found)
        LevelEditor::DisplayError(fmt::format("금지어 존재함 : {} from [{}] _ {}", found->word, found->line.text,
                                              GameUtility::NameOf(found->line.direction)));
    return found.has_value();
}

std::string EditorLetterBoard::ToString() {
    std::string text;
    for (const auto& cell : grid) {
        // A blank beside a letter would make the cell's tiles disagree, so blanks go before the
        // validity test.
        cell->Trim();
        if (!cell->IsValid()) {
            const auto [x, y] = cell->Coordinates();
            LevelEditor::DisplayError(fmt::format("비정상적인 Cell 이 존재함. {}, {}", x, y));
            return {};
        }
        text += cell->Text();
    }
    return text;
}

std::vector<Data::Keyword> EditorLetterBoard::GetKeywordsData(TYPE type) const {
    std::vector<Data::Keyword> words;
    for (const EditorSelectedKeyword& word : keywords)
        if (word.Type() == type) words.push_back(word.Word());
    return words;
}

std::map<std::string, Data::ObjectInfo> EditorLetterBoard::GetObjectInfos() const {
    std::map<std::string, Data::ObjectInfo> clues;
    for (const auto& cell : grid)
        if (cell->IsClue()) clues[std::to_string(cell->Index())] = {.v1 = cell->ClueCount()};
    return clues;
}

Data::Level EditorLetterBoard::Snapshot() const {
    Data::Level level;
    level.size = Size();
    for (const auto& cell : grid) level.board += cell->Text();
    level.keywords = GetKeywordsData(TYPE::NORMAL);
    level.hiddenWords = GetKeywordsData(TYPE::HIDDEN);
    level.objectInfos = GetObjectInfos();
    return level;
}

void EditorLetterBoard::OnClickAutoFill() {
    for (const auto& cell : grid)
        if (cell->IsEmpty()) cell->AutoFill();
}

void EditorLetterBoard::OnClickEmpty() {
    for (const auto& cell : grid)
        if (!cell->IsEmpty()) cell->Clear(true);
    // Free tiles count towards a clue's number, so removing them can change the labels.
    RefreshClueLabels();
}

void EditorLetterBoard::OnClickToggleGridLine() {
    for (const auto& cell : grid) cell->SetActiveGridLine(gridLineToggle->IsOn());
}

void EditorLetterBoard::OnClickToggleKeywordMarking() {
    for (EditorSelectedKeyword& word : keywords) word.SetActiveMarking(keywordMarkingToggle->IsOn());
}

void EditorScrollLetterBoard::Load(const Data::Level& level) {
    LayOut(level, *scrollArea->content);
    // The rows, and below the last as much room as there is above the first.
    scrollArea->SetContentLength(scrollArea->VisibleLength() + info.gap * (info.boardHeight - info.boardSize));
    scrollArea->SetValue(currentPosY = 0);
}

void EditorScrollLetterBoard::MoveScroll(float deltaY) {
    constexpr float kUnitsPerDelta = 0.2f;
    const float range = scrollArea->MaxOffset();
    currentPosY = std::clamp(currentPosY + deltaY * kUnitsPerDelta, 0.f, range);
    // The scroll area takes a fraction of its range. From the top, a delta of 3 moves 0.6 units,
    // which is 0.15 in a range of 4. Without a range the value is 0, which avoids dividing by
    // zero.
    const float value = range > 0 ? currentPosY / range : 0;
    Console::Info(fmt::format("--------- tempValue : {:g}", value));
    scrollArea->SetValue(value);
}

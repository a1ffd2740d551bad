#pragma once

#include <list>

#include "data/levels/level_data.h"
#include "devtools/editor/editor_selected_keyword.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/toggle.h"

class KeywordBase;

// The editor's grid of cells, the words on it, and the checks that decide whether it can be saved.
class EditorLetterBoard : public Component {
public:
    // Takes an empty board, and a level in which FindLayoutFault finds nothing.
    virtual void Load(const Data::Level& level);
    void ResetBoard();

    int Size() const { return info.boardSize; }
    // Null off the board.
    GridCell* At(Point cell) const;
    // These are null when there is no such word.
    EditorSelectedKeyword* GetRelatedKeyword(const EditorLetter& tile);
    EditorSelectedKeyword* GetRelatedKeyword(const KeywordBase& entry);
    // To start there, in its new direction, whatever those cells hold.
    void MoveSelectedKeyword(EditorSelectedKeyword& word, Point toPoint);

    bool IsValidKeywordDuplicate() const;
    bool IsValidKeywordLocation() const;
    // Reports the first that it finds.
    bool IsIncludeNegativeWords();
    // The letters, row by row; empty, with a report, when a cell has none or several. Blank tiles are dropped.
    std::string ToString();
    std::vector<Data::Keyword> GetKeywordsData(EditorSelectedKeyword::TYPE type) const;
    std::map<std::string, Data::ObjectInfo> GetObjectInfos() const;
    // The letters, words and clues as they stand, unchecked.
    Data::Level Snapshot() const;

    void OnClickAutoFill();
    void OnClickEmpty();
    void OnClickToggleGridLine();
    void OnClickToggleKeywordMarking();

    Handle<Toggle> gridLineToggle, keywordMarkingToggle;

protected:
    void LayOut(const Data::Level& level, SceneObject& parent);

    BoardInfo info;

private:
    void AddWord(EditorSelectedKeyword::TYPE type, const Data::Keyword& word);
    EditorSelectedKeyword::Tiles GetKeywordLetters(const Data::Keyword& keyword) const;
    void MarkClues(const Data::Level& level);
    void RefreshClueLabels();

    std::vector<Handle<GridCell>> grid;
    std::list<EditorSelectedKeyword> keywords;
    std::optional<std::vector<std::string>> negativeDic;
};

// The board of a daily mission, which is taller than wide.
class EditorScrollLetterBoard final : public EditorLetterBoard {
public:
    void Load(const Data::Level& level) override;
    // Downward for a positive delta.
    void MoveScroll(float deltaY);

    Handle<ScrollArea> scrollArea;

private:
    float currentPosY = 0;
};

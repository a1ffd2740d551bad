#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/scene/collider.h"
#include "modules/kit/point.h"
#include "modules/pool/recycler.h"

class GridCell;

// A letter tile of the editor's board. It belongs to one word, or is a cell's free letter.
class EditorLetter final : public KSRecycler {
public:
    enum class STATE { NONE, SELECTED, MOVABLE, IMMOVABLE };

    static constexpr char kTemplate[] = "EditorLetter";
    static constexpr char kBlank = ' ';
    // Of the sprites, for each unit of the cell's size.
    static constexpr float IMAGE_DEFAULT_SCALE = 0.38f;

    static EditorLetter& Create(char letter, SceneObject& parent);
    void Release() override;

    char Text() const { return label->Text().front(); }
    void SetText(char letter) { label->SetText({letter}); }
    bool IsEmpty() const { return Text() == kBlank; }

    STATE GetState() const { return state; }
    void SetState(STATE newState);
    void Select() { SetState(STATE::SELECTED); }
    void CancelSelect() { SetState(STATE::NONE); }

    void SetFontSize(float size) { label->SetFontSize(size); }
    void SetImageSize(float size);
    void SetActiveMarking(bool on) { markingImage->SetActive(on); }
    void Move(Vec2 delta) { SetLocalPosition(LocalPosition() + Vec3(delta, 0)); }

    bool IsPartOfKeyword = false;
    Handle<GridCell> Cell;
    Handle<Label> label;
    Handle<Sprite> stateImage, markingImage;

private:
    STATE state = STATE::NONE;
};

// A cell of the editor's board, with a tile for each word that passes through it and at most one free tile.
class GridCell final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "GridCell";
    // For each unit of the cell's size.
    static constexpr float OUTLINE_DEFAULT_SCALE = 0.38f, CENTER_DEFAULT_SCALE = 0.36f;
    static constexpr float CLUE_DEFAULT_POS_X = 0.35f, CLUE_DEFAULT_POS_Y = 0.29f;

    // With a free tile of that letter, and without any.
    static GridCell& Create(char letter, int index, int boardSize, SceneObject& parent);
    static GridCell& Create(int index, int boardSize, SceneObject& parent);
    void Release() override;

    int Index() const { return index; }
    Point Coordinates() const { return coordinates; }
    int Count() const { return std::ssize(letters); }
    // Null when there is no such tile.
    EditorLetter* Item(int i) const { return i >= 0 && i < Count() ? letters[i].Get() : nullptr; }
    // The first tile's letter; a blank without tiles.
    char Text() const { return Item(0) ? Item(0)->Text() : EditorLetter::kBlank; }

    void AddLetter(EditorLetter& tile);
    void RemoveLetter(const EditorLetter& tile) { std::erase(letters, &tile); }
    // A free tile of that letter for a word to claim, which is added if there is none.
    EditorLetter& GetKeywordLetter(char text);
    // The first tile of a word, or null; the first free tile, or a new blank one.
    EditorLetter* GetLetter(bool isKeywordLetter);

    bool IsIncludePartOfKeyword() const;
    bool IsEmpty() const;
    // Its tiles agree on one letter.
    bool IsValid() const;

    bool IsCanBeClue() const { return IsValid() && letters.front()->IsPartOfKeyword; }
    bool IsClue() const { return isClue && IsCanBeClue(); }
    void SetIsClue(bool isMarked);
    int ClueCount() const { return Count(); }
    void SetClueCountLabel();

    // Hands back the blank tiles; the free tiles or all of them.
    void Trim();
    void Clear(bool withoutKeywordLetter);
    void AutoFill();

    void RePositionAndSizeLetters(float size);
    void SetColliderSize(float size);
    void SetActiveGridLine(bool on) { gridLine->SetActive(on); }
    void Print() const;

    Handle<BoxCollider> collider;
    Handle<SceneObject> gridLine;
    Handle<Sprite> outline, center;
    Handle<Label> clueCountLabel;

private:
    EditorLetter& AddNewLetter(char text);
    void Seat(EditorLetter& tile) const;
    void AbandonLetters(const std::function<bool(const EditorLetter&)>& isToGo);

    int index = 0;
    Point coordinates;
    std::vector<Handle<EditorLetter>> letters;
    bool isClue = false;
    float fontSize = 0, imageSize = 0;
};

#pragma once

#include "engine/draw/sprite.h"
#include "play/board/letter_grid.h"

// The coloured bar over a run of tiles. It hangs under its first tile, so it moves with it.
class MarkingLine final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "MarkingLine";
    // In sprite units, before the correction for small boards.
    static constexpr float MIN_DISTANCE = 90, DEFAULT_WIDTH = 40;
    static constexpr float CAM_SIZE = kSpriteUnitsPerWorldUnit;

    static MarkingLine& Create(int markingSize, SceneObject* parent);
    void SetMarkingSize(int markingSize);
    void Init(bool isActive);
    void Release() override;

    void StartMarking(Letter& start, Color color);
    void DragMarking(const Letter& end, DIRECTION direction);
    void EraseMarking() { Init(false); }
    // In reading order; they bounce with the line.
    void SetMarkedLetters(Tiles letters) { markedLetters = std::move(letters); }
    const Tiles& MarkedLetters() const { return markedLetters; }
    MarkingLine& Copy() const;

    Sequence AnimateScaleUpDown(float delay);

    Color GetColor() const { return image->GetColor(); }

    Handle<Sprite> image;

private:
    float RestLength() const { return MIN_DISTANCE * correctionValueY; }

    Handle<Letter> startMarkingLetter;
    int size = 6;
    float correctionValueX = 1, correctionValueY = 1;
    Tiles markedLetters;
    Scope pulse;
};

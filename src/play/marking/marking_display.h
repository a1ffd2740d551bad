#pragma once

#include "play/marking/marking_lines.h"
#include "play/marking/marking_word_indicator.h"

// All that shows a drag and its outcome. While a description is shown, the indicator takes its place for each drag;
// without one the indicator stays, and a find is met with praise and the floating word.
class MarkingDisplay final : public Component {
public:
    // No lines, no indicator.
    void Init(int boardSize);

    void StartMarking(Letter& start, Color markingColor, Color feedbackColor);
    void DragMarking(const Letter& end, DIRECTION direction, std::string markingText);
    const std::string& GetMarkingWord() const { return markingWordIndicator->Text(); }

    // The tiles come in the order dragged.
    void ProcessMarkingSuccess(const Tiles& letters, bool isShowPraise, bool isReverse);
    void ProcessMarkingFail();
    // Ends a drag that is neither a find nor a miss.
    void DropMarking();

    // These three are for a display that has a description.
    void ShowDescription(std::string text);
    Sequence PopDescriptionIn();
    Sequence ShrinkDescription();

    Handle<MarkingLines> lines;
    Handle<MarkingWordIndicator> markingWordIndicator;
    Handle<Label> description;
    // Holds the indicator and the description; it is what the HUD places.
    Handle<SceneObject> wordRoot;

private:
    bool IsDescriptionShown() const { return description && description->IsActiveSelf(); }
    Sequence RestoreDescription();
    void FinishAnimations();
    void Conclude(Tween verdict);

    // A quick first press overtakes the description's entrance.
    Scope entrance;
};

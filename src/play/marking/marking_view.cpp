/*
 * Builds the objects for marking words: a bar line, the set of lines around a live one, and the
 * display that joins them with a word indicator and an optional description. One builder makes the
 * live line and also serves as the registered template, so both have the same parts.
 */
#include "play/marking/marking_view.h"

#include "engine/scene/templates.h"
#include "style/pieces.h"

namespace {

void BuildMarkingLine(SceneObject& root) {
    MarkingLine& line = root.Add<MarkingLine>();
    line.image = style::AddSprite(root.AddChild("bar"), "mark6");
    // Pinned at its top edge, the bar grows away from its start when its length changes.
    line.image->pivot = Pivot::Top;
    line.image->SetActive(false);
}

MarkingWordIndicator& AddIndicator(SceneObject& parent, float textWidth) {
    SceneObject& root = parent.AddChild("indicator", {0, 0, -1});
    auto& indicator = root.Add<MarkingWordIndicator>();
    indicator.background = style::AddPill(root, {}, {2, 1.1f}, style::kGold);
    indicator.label = style::AddLabel(root, "", {}, style::Heading().Sized(0.7f).Fitted(textWidth));
    indicator.Hide();
    return indicator;
}

}  // namespace

void RegisterMarkingTemplate() { Templates::Register(MarkingLine::kTemplate, BuildMarkingLine); }

MarkingLines& AddMarkingLines(SceneObject& parent) {
    auto& lines = parent.AddChild("markingLines").Add<MarkingLines>();
    SceneObject& live = lines.Object().AddChild("markingLine");
    BuildMarkingLine(live);
    lines.markingLine = live.Get<MarkingLine>();
    return lines;
}

MarkingDisplay& AddMarkingDisplay(SceneObject& parent, MarkingDisplaySpec recipe) {
    auto& display = parent.AddChild("marking").Add<MarkingDisplay>();
    display.lines = AddMarkingLines(display.Object());
    // The indicator and the description share this root, so moving or hiding it takes both along.
    display.wordRoot = display.Object().AddChild("word");
    display.markingWordIndicator = AddIndicator(*display.wordRoot, recipe.textWidth);
    // Without a description the handle stays unset, so code that uses it depends on this choice.
    if (recipe.hasDescription) {
        style::Type type =
            style::Heading().Sized(0.62f).Light().Wrapped(recipe.textWidth).Fitted(recipe.textWidth, 1.5f);
        type.lineHeight = 1.15f;
        display.description = style::AddLabel(*display.wordRoot, "", {}, type);
    }
    return display;
}

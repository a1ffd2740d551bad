/*
 * Furnishes an empty object as the solver's tab or the play recorder's tab. Each builder stacks
 * rows on a form, attaches cheat pad elements to the controls, and gives the view handles to them.
 * The form's buttons call back into the view, so the view has to exist before the row of buttons
 * is added. Registration ties each builder to its template name.
 */
#include "devtools/solver/solver_tabs.h"
#include "devtools/widgets/form.h"
#include "engine/scene/templates.h"

using namespace VantorModule::CheatPad;

namespace {

using style::Hue;
using Content = TextField::Content;

template <class Element, class Widget>
Element& StoredAs(Widget& widget, std::string key) {
    // The element joins the widget's own object and gets the widget as its first argument.
    return widget.Object().template Add<Element>(widget, std::move(key));
}

// The starting value is set before the element is added, and silently, so that it does not raise
// the slider's changed event.
CheatPadSliderField& WithReadOut(Slider& slider, float value, std::string key) {
    slider.SetValueSilently(value);
    auto& field = StoredAs<CheatPadSliderField>(slider, std::move(key));
    // Puts the read-out at the form's right edge: a form's slider is 4 long and centred at x 1.2,
    // so the label stands at 1.2 + 2 + 1.6 = 4.8, half the form's width.
    field.sliderText =
        style::AddLabel(slider.Object(), "", {slider.length / 2 + 1.6f, 0}, style::Body().Sized(0.4f).Right());
    return field;
}

SheetNameHandler& AddSheetNameRows(Form& form) {
    auto& name = form.Object().Add<SheetNameHandler>();
    name.sheetName = form.AddNote();
    name.date = form.AddField("Date");
    name.jobNumber = form.AddField("Job number", Content::Integer);
    name.customLabel = StoredAs<CheatPadInputField>(form.AddField("Label"), "SolverCustomLabel");
    name.operatorName = StoredAs<CheatPadInputField>(form.AddField("Operator"), "SolverOperatorName");

    // The job number goes to its own handler. The other three fields below share the one that just
    // composes the name again.
    name.jobNumber->editEnded.Subscribe(name, [&name](const std::string&) { name.OnEndEditJobNumber(); });
    for (const auto& field : {name.date, name.customLabel->inputField, name.operatorName->inputField})
        field->editEnded.Subscribe(name, [&name](const std::string&) { name.OnEndEdit(); });
    return name;
}

// The order of the calls is the order of the rows from top to bottom: thirteen in all, from the
// sheet name's note to the buttons.
void BuildSolverView(SceneObject& root) {
    auto& form = root.Add<Form>();
    auto& name = AddSheetNameRows(form);
    auto& levels = StoredAs<CheatPadInputField>(form.AddField("Levels"), "SolverLevels");
    auto& randomMode = StoredAs<CheatPadToggle>(form.AddCheckbox("Random order"), "SolverRandomMode");
    auto& randomCount = WithReadOut(form.AddSlider("Random levels", 1, 100), 10, "SolverRandomModeCount");
    randomCount.isInteger = true;
    auto& advance = StoredAs<CheatPadToggle>(form.AddCheckbox("Next on a win"), "SolverAdvanceAfterWinning");
    auto& plays = StoredAs<CheatPadInputField>(form.AddField("Plays a level", Content::Integer), "SolverPlayCount");
    plays.SetText("1");
    auto& multiplier = WithReadOut(form.AddSlider("Move multiplier", 1, 5), 3, "SolverAllowedMoveMultiplier");
    Slider& timeScale = form.AddSlider("Time scale", 1, 20);
    WithReadOut(timeScale, 1, "").isInteger = true;
    // The handler is static, so it can be subscribed here although the view is added later.
    timeScale.changed.Subscribe(form, SolverView::OnChangedTimeScale);

    // Added last, so that the elements have loaded their values when it is first shown.
    auto& view = root.Add<SolverView>();
    view.sheetNameHandler = name;
    // The same elements that the name handler holds, not copies, so both see one text.
    view.customLabel = name.customLabel;
    view.operatorName = name.operatorName;
    view.levels = levels;
    view.randomMode = randomMode;
    view.randomModeCount = randomCount;
    view.advanceAfterWinning = advance;
    view.playCountText = plays;
    view.allowedMoveMultiplier = multiplier;
    // The handles come back in the order of the list: 0 is Solve and 1 is Stop. Keep the indices
    // below in step with it.
    const auto buttons = form.AddButtons(
        {{"Solve", [&view] { view.OnClickSolve(); }, Hue::Green}, {"Stop", [&view] { view.OnClickStop(); }, Hue::Red}});
    view.solveButton = buttons[0];
    view.stopButton = buttons[1];
}

void BuildPlayRecordView(SceneObject& root) {
    auto& form = root.Add<Form>();
    auto& view = root.Add<PlayRecordView>();
    form.AddNote().SetText("Writes a row for every level played by hand.");
    view.sheetName = StoredAs<CheatPadInputField>(form.AddField("Sheet name"), "");
    const auto buttons = form.AddButtons({{"Start", [&view] { view.OnClickStartRecord(); }, Hue::Green},
                                          {"Stop", [&view] { view.OnClickStopRecord(); }, Hue::Red}});
    view.startButton = buttons[0];
    view.stopButton = buttons[1];
}

}  // namespace

void RegisterSolverTemplates() {
    Templates::Register("SolverView", BuildSolverView);
    Templates::Register("PlayRecordView", BuildPlayRecordView);
}

/*
 * Builds the pad's widgets in code and registers the builders under the names by which they are
 * later asked for. Registration has to precede the pad's creation, which looks its template up and
 * gives up without one. BuildPad also fills in the handles that CheatPadObject works with.
 */
#include "devtools/cheatpad/cheat_pad_view.h"

#include "device/ads/ads_sdk.h"
#include "devtools/cheatpad/cheat_pad_elements.h"
#include "devtools/cheatpad/cheat_pad_object.h"
#include "devtools/cheatpad/gesture_detectors.h"
#include "devtools/widgets/tabbed_panel.h"
#include "engine/scene/templates.h"

using namespace VantorModule::CheatPad;

namespace {

// Above the screen lock, the consent windows and the banner; below the system's alerts.
constexpr float kDepth = device::BannerView::kDepth + 1;

void BuildPad(SceneObject& root) {
    root.Add<PreserveSceneObject>();
    auto& pad = root.Add<CheatPadObject>();
    // Opening and closing switch this child only. The detectors sit on the root, so they go on
    // listening while the pad is closed.
    pad.canvas = root.AddChild("canvas");
    pad.canvas->AddChild("cam").Add<Camera>().depth = kDepth;

    const TabbedPanel panel = AddTabbedPanel(*pad.canvas, "Cheat Pad", [&pad] { pad.OnClickClose(); });
    pad.panel = panel.root;
    pad.toggleGroup = panel.strip;
    pad.viewParent = panel.pages;

    const Action open = [&pad] { pad.OnGestureAccepted(); };
    root.Add<MultiTouchGestureDetector>().onGestureAccepted.Subscribe(pad, open);
    root.Add<RightClickGestureDetector>().onGestureAccepted.Subscribe(pad, open);
}

void BuildCommandButton(SceneObject& root) {
    root.Add<KSRecycler>();
    root.Add<CheatPadButton>(
        style::AddButton(root, {}, {.caption = "Cheat", .hue = style::Hue::Blue, .size = {4.7f, 1.1f}}));
}

void BuildCheatView(SceneObject& root) {
    auto& view = root.Add<CheatView>();
    // The origin is at the top middle, so the list spans the form's width and reaches down by one
    // page height.
    const Rect area{{-Form::kWidth / 2, -TabbedPanel::kPageHeight}, {Form::kWidth / 2, 0}};
    view.cheatParent = style::AddScrollList(root, "commands", area);
    view.emptyNote =
        style::AddLabel(root, "No commands are registered.", {0, -1}, style::Body().Colored(style::kSoftInk));
}

}  // namespace

void RegisterCheatPadTemplates() {
    Templates::Register(CheatPadObject::kTemplate, BuildPad);
    Templates::Register(CheatPadTabView::kTemplate, CheatPadTabView::Build);
    Templates::Register(CheatPadButton::kTemplate, BuildCommandButton);
    // Has to match the view name in DefaultCheatPadInitializer, or the "Cheat" tab is left out.
    Templates::Register("CheatView", BuildCheatView);
}

/*
 * Sets up a dialog with a strip of tabs above a place for pages, and adds pages whose forms are
 * shown by their tabs.
 */
#include "devtools/widgets/tabbed_panel.h"

#include "style/frames.h"

namespace {

const Vec2 kPanelSize{10.3f, 17.3f};
constexpr float kStripY = 6.33f, kPagesY = 5.72f;

}  // namespace

TabbedPanel AddTabbedPanel(SceneObject& parent, std::string title, Action onClose) {
    const style::Dialog dialog = style::AddDialog(
        parent,
        {.title = std::move(title), .size = kPanelSize, .hue = style::Hue::Violet, .onClose = std::move(onClose)});
    return {dialog.panel, dialog.panel.AddChild("tabs", {0, kStripY}).Add<ToggleGroup>(),
            dialog.panel.AddChild("pages", {0, kPagesY})};
}

Form& TabbedPanel::AddPage(const std::string& title) const {
    SceneObject& page = pages.AddChild(title);
    // The page is already counted here, so only the first one starts on. Arranging comes after
    // Init because it measures the title.
    CheatPadTabView::Build(strip.Object().AddChild("tab")).Init(title, page, strip, pages.ChildCount() == 1);
    CheatPadTabView::Arrange(strip);
    return page.Add<Form>();
}

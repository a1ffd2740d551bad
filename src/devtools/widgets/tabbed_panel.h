#pragma once

#include "devtools/widgets/form.h"
#include "devtools/widgets/tabs.h"

// A dialog that fills the window: a strip of tabs, and below it the place of their pages.
struct TabbedPanel {
    // Room for thirteen rows of a form.
    static constexpr float kPageHeight = 13 * Form::kRowHeight;

    // A tab with an empty form for its page. The first one is on.
    Form& AddPage(const std::string& title) const;

    SceneObject& root;
    ToggleGroup& strip;
    // At the middle of the pages' top edge.
    SceneObject& pages;
};

TabbedPanel AddTabbedPanel(SceneObject& parent, std::string title, Action onClose);

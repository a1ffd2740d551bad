#pragma once

#include <span>

#include "play/tutorial/tutorial_runner.h"

struct TutorialPageText {
    int page;
    const char* icon;
    const char* title;
    // One or two short lines. What is within <b> is set in colour.
    const char* text;
};

// The pages of the pop, classic and smart tutorials.
std::span<const TutorialPageText> WordSearchTutorialPages();

// Gives the runner's object its widgets, over all else on the screen, and switches it off.
void BuildTutorialLayer(TutorialRunner& runner, std::span<const TutorialPageText> pages);

// `auto& tutorials = AddTutorialLayer<PopMode::TutorialManager>(root);`, under the screen's root.
template <class Manager>
Manager& AddTutorialLayer(SceneObject& parent, std::span<const TutorialPageText> pages = WordSearchTutorialPages()) {
    auto& manager = parent.AddChild("Tutorial").Add<Manager>();
    BuildTutorialLayer(manager, pages);
    return manager;
}

// The hand alone, switched off, for a menu that points at a button.
TutorialPointer& AddTutorialPointer(SceneObject& parent, float z = -30);

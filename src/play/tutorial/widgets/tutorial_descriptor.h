#pragma once

#include <map>

#include "engine/scene/scene_object.h"

// One page of a tutorial's text: its card opens, then the words slide in.
class TutorialDescription final : public Component {
public:
    Sequence Show();
    Sequence Hide(float waitTime);
    void ShowImmediately();
    void HideImmediately();

    Handle<SceneObject> bgRoot, descRoot;
    float duration = 0.3f;
    float height = 0;
};

// A screen's tutorial pages, by number. One is shown at a time.
class TutorialDescriptor final : public Component {
public:
    void Init();
    // Null, after an assert, when the screen has no such page.
    TutorialDescription* Page(int page) const;

    Sequence Show(int page);
    Sequence Hide(float waitTime = 0);
    void ShowImmediately(int page);
    void HideImmediately();

    std::map<int, Handle<TutorialDescription>> descriptions;

private:
    bool HasCurrent() const;

    Handle<TutorialDescription> currentDescription;
};

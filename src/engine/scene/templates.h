#pragma once

#include "engine/scene/scene_object.h"

// A recipe for scene objects that are needed in numbers: a function that furnishes an empty object.
struct Template {
    // The new object has the template's name and sits at its parent's origin.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    explicit operator bool() const { return build != nullptr; }

    std::string name;
    std::function<void(SceneObject&)> build;
};

// The templates that are found by resource path, such as "Letter" or "transition/spotImg".
namespace Templates {

// The template's name is the path's last segment. A second one under the same path replaces the first.
void Register(std::string path, std::function<void(SceneObject&)> build);
// Paths compare without regard to case. Null when there is none.
const Template* Find(std::string_view path);

}  // namespace Templates

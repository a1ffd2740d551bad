#pragma once

#include "engine/base/event.h"
#include "engine/tasks/task.h"

// Whole sets of root objects that are loaded and unloaded together. The game's screens all live in one of them.
namespace EngineScenes {

enum class Mode { Replace, Additive };

// The builder creates the scene's root objects. The first scene registered is loaded at start.
void Register(std::string name, Action build);

bool Exists(std::string_view name);

// Takes effect at the start of the next frame. Replacing destroys every root that is not kept across scenes.
// False, with an error in the log, for an unknown name.
bool Load(std::string_view name, Mode mode = Mode::Replace);
// The same; ends when the scene stands.
Task<> LoadAsync(std::string name, Mode mode = Mode::Replace);

const std::string& CurrentName();

inline Event<const std::string&, Mode> loaded;
inline Event<const std::string&> unloaded;

}  // namespace EngineScenes

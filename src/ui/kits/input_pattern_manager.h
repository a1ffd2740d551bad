#pragma once

#include <map>

#include "engine/scene/camera.h"
#include "platform/util/singleton.h"

// Recognises patterns drawn over the whole view, as an InputManager reports them. The view has nine cells, numbered
// like a keypad with 1 at the lower left: "753" is the stroke from the upper left to the lower right.
class InputPatternManager final : public SingletonComponent<InputPatternManager> {
public:
    // A callback is known by its address, so that only who registered a pattern can take it back.
    using Callback = std::shared_ptr<const Action>;

    // The first registration of a pattern stays.
    static void RegisterPattern(const std::string& pattern, Callback callback);
    static void UnRegisterPattern(const std::string& pattern, const Callback& callback);

    // When left empty, the main camera.
    Handle<Camera> viewCamera;

private:
    void OnFirstFrame() override;
    void OnDown(Vec2 screen);
    void OnDrag(Vec2 screen);
    void OnUp(Vec2 screen);
    // None between the cells.
    std::optional<int> PatternIndex(Vec2 screen) const;

    // The cell reached last; none when the press missed.
    std::optional<int> patternIndex;
    std::string pattern;
    std::map<std::string, Callback> map;
};

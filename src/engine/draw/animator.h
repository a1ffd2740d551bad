#pragma once

#include <map>

#include "engine/scene/component.h"

// Named animations of an object, one playing at a time. A view defines the states; a handler plays them by name.
class Animator final : public Component {
public:
    // The function sets the state's starting pose and returns its tween; an inert one for a still pose.
    void Define(std::string state, std::function<Tween()> start);

    // Kills the state that was playing. An unknown name is a warning in the log.
    Tween Play(std::string_view state);
    void Stop();
    const std::string& CurrentState() const { return currentState; }
    bool IsPlaying() const { return playing.IsPlaying(); }

    // Played at every activation, when set.
    std::string defaultState;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::map<std::string, std::function<Tween()>, std::less<>> states;
    std::string currentState;
    Tween playing;
};

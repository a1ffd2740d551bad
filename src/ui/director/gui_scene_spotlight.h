#pragma once

#include "engine/draw/veil.h"
#include "platform/util/singleton.h"

// A dark sheet over everything, with a shaped opening that closes and opens. The modes are "Spotlight",
// "StarSpotlight", "HexagonSpotlight" and "Custom"; any other keeps the last shape.
class GUISceneSpotlight final : public SingletonComponent<GUISceneSpotlight> {
public:
    // Registers "Spotlight" and "transition/spotImg", the shape of the custom mode.
    static void RegisterTemplates();

    // Closes the opening, and opens it again.
    static void Show(float sec, const std::string& mode);
    static void Hide(float sec, const std::string& mode);

private:
    // False when there is nothing to draw with.
    bool Prepare(const std::string& mode);
    void SInit();
    void Shape(const std::string& mode);
    void UseCustomSpot();
    // The scale at which any of the shapes uncovers the whole view.
    float Amount() const;

    Handle<SceneObject> spotlight;
    Handle<Hole> spot, spotImg;
    Handle<Camera> cam;
};

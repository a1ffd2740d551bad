#pragma once

#include "engine/draw/label.h"
#include "engine/draw/veil.h"
#include "engine/scene/camera.h"

// Dims a camera's view behind a turning ring and a line of text.
class MessageBlock final : public Component {
public:
    // An inactive block in the game's look.
    static MessageBlock& Create();

    void Show(Camera* cam);
    void Hide();

    const std::string& Text() const { return message->Text(); }
    void SetText(std::string text) { message->SetText(std::move(text)); }
    void SetPlaneColor(Color color) { plane->SetColor(color); }

    Handle<SceneObject> circle;
    Handle<Label> message;
    Handle<Drawable> plane;
    float fadeTarget = 0.5f;
};

/*
 * Renders through a disabled camera when a caller asks, into a new texture or into one the caller
 * already has. A camera is added if the object has none.
 */
#include "modules/kit/render_texture_camera.h"

#include "engine/draw/capture.h"
#include "engine/loop/application.h"
#include "engine/scene/camera.h"

void RenderTextureCamera::OnCreated() {
    if (useFullScreen) {
        width = Display::Width();
        height = Display::Height();
    }
    Object().GetOrAdd<Camera>().SetEnabled(false);
}

std::shared_ptr<Texture> RenderTextureCamera::BuildTexture2D() { return std::make_shared<Texture>(Render()); }
void RenderTextureCamera::BuildTexture2D(Texture& texture2d) { texture2d.SetPixels(Render()); }

void RenderTextureCamera::Clear() {
    SceneObject& stage = Object().GetOrAdd<Camera>().Stage();
    // Kept so that it can be put back after the render; otherwise later textures would lack the
    // stage.
    const float opacity = stage.Opacity();
    stage.SetOpacity(0);
    RunGuarded([this] { Render(); });
    stage.SetOpacity(opacity);
}

Image RenderTextureCamera::Render() const { return Capture::View(Object().GetOrAdd<Camera>(), width, height); }

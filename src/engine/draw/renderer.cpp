/*
 * Records what the cameras see into a Frame and has the device draw it, to the window or to a
 * target that is read back as an image. One Renderer, shared by all functions here, holds the
 * device, the frame shown last and the work under way for a coming stage. Each recording of the
 * window also moves that work one frame nearer its end.
 */
#include "engine/draw/renderer.h"

#include "engine/base/display.h"
#include "engine/base/steps.h"
#include "engine/draw/capture.h"
#include "engine/draw/gl/gl_device.h"
#include "engine/draw/gl/offscreen_context.h"
#include "engine/draw/paint/atlas.h"
#include "engine/draw/paint/painter.h"
#include "engine/draw/paint/stage_painting.h"
#include "engine/draw/text/glyph_atlas.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

// Frames drawn while the helpers make what a stage that is to be shown soon will need, unless it is shown first. A
// fixed count, so that the same play puts every picture in the same place on the shared pages.
constexpr int kFramesOfForesight = 8;

// Members are destroyed from last to first, so the foresight goes before the device, and the
// device before its context.
struct Renderer {
    // Only without a window.
    std::unique_ptr<OffscreenContext> ownContext;
    GlDevice device;
    // What a camera soon to be shown will need, under way.
    std::unique_ptr<StageForesight> foresight;
    Handle<const Camera> foreseen;
    int framesOfForesightLeft = 0;
    // What the window shows.
    Frame shown;
    int lastDrawCalls = 0;
    int framesDrawn = 0;
};

std::unique_ptr<Renderer> running;

Renderer& TheRenderer() {
    if (!running) {
        // StartRenderer builds the device, so the context is made first and held here until there
        // is a Renderer to own it.
        auto context = std::make_unique<OffscreenContext>();
        StartRenderer();
        running->ownContext = std::move(context);
    }
    return *running;
}

void Record(const Camera& camera, Frame& frame) {
    Painter painter(TheRenderer().device, frame, camera.View());
    PaintStage(camera, painter);
}

void EndForesight() {
    Renderer& renderer = TheRenderer();
    if (!renderer.foresight) return;
    renderer.foresight->Finish();
    renderer.foresight.reset();
}

Frame RecordWindow() {
    Renderer& renderer = TheRenderer();
    const bool isShown = !renderer.foreseen || renderer.foreseen->IsRunning();
    // This comes before the cameras are recorded, so a stage shown now finds its foresight
    // finished. Otherwise the count set by Foresee falls from 8, and the eighth recording ends it.
    // Captures of the window count as well.
    if (renderer.foresight && (--renderer.framesOfForesightLeft <= 0 || isShown)) EndForesight();
    Frame frame{Display::Width(), Display::Height()};
    for (const Camera* camera : Camera::All()) Record(*camera, frame);
    return frame;
}

void Draw(const Frame& frame, Color ground, const RenderTarget* target = nullptr) {
    TheRenderer().device.Draw(frame, ground, target);
    TheRenderer().lastDrawCalls = frame.DrawCalls();
    ++TheRenderer().framesDrawn;
    Atlas::EndFrame();
}

Image DrawToImage(const Frame& frame, Color ground) {
    // Called for its effect: without a running renderer it makes one, with its context, before the
    // target is created.
    TheRenderer();
    const RenderTarget target(frame.width, frame.height);
    Draw(frame, ground, &target);
    return Unpremultiplied(target.Read());
}

}  // namespace

void StartRenderer() { running = std::make_unique<Renderer>(); }

bool DrawIfChanged(bool isForced) {
    Frame frame = RecordWindow();
    if (!isForced && frame == TheRenderer().shown) return false;
    Draw(frame, Color::Black());
    TheRenderer().shown = std::move(frame);
    return true;
}

void StopRenderer() {
    // The pages go first, while the device and its context still exist.
    Atlas::ReleasePages();
    GlyphAtlas::ReleasePages();
    running.reset();
}

void Foresee(const Camera& camera) {
    // TheRenderer would start a renderer with a context of its own here, so `running` is tested
    // instead.
    if (!running) return;
    EndForesight();
    // This frame is never drawn; it gives the painter the window's size to work with.
    Frame scratch{Display::Width(), Display::Height()};
    Painter painter(running->device, scratch, camera.View());
    running->foresight = std::make_unique<StageForesight>(camera, painter);
    running->foreseen = camera;
    running->framesOfForesightLeft = kFramesOfForesight;
}

int LastDrawCalls() { return running ? running->lastDrawCalls : 0; }

int FramesDrawn() { return running ? running->framesDrawn : 0; }

}  // namespace engine

Image Capture::Window() { return engine::DrawToImage(engine::RecordWindow(), Color::Black()); }

Image Capture::View(const Camera& camera, int width, int height) {
    engine::Frame frame{width, height};
    engine::Record(camera, frame);
    return engine::DrawToImage(frame, Color::Clear());
}

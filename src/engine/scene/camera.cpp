/*
 * Keeps the list of running cameras and converts between the window's pixels and the world. Both
 * conversions rest on the camera's position and ViewSize, so they undo each other and follow a
 * change of the window's shape.
 */
#include "engine/scene/camera.h"

#include "engine/base/display.h"

namespace {

constexpr float kWidestFrame = 3.f / 4;

std::vector<Camera*> running;

}  // namespace

std::vector<Camera*> Camera::All() {
    auto cameras = running;
    // The instance id settles equal depths, so the order does not hinge on which camera was
    // activated first.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->InstanceId()); });
    return cameras;
}

Camera* Camera::Main() {
    const auto cameras = All();
    const auto marked = std::ranges::find_if(cameras, &Camera::isMain);
    if (marked != cameras.end()) return *marked;
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Of(const Placed& thing) {
    // The search starts at the thing's own object and stops at the nearest stage, so a stage
    // inside another belongs to its own camera.
    for (const SceneObject* above = &thing.Object(); above; above = above->parent)
        if (above->stageCamera) return above->stageCamera;
    return nullptr;
}

SceneObject& Camera::Stage() const { return Parent() ? *Parent() : Object(); }

Vec2 Camera::ViewSize() const {
    const float aspect = Display::Aspect();
    const float height = 2 * orthographicSize;
    // With the default sizes and an aspect of 0.5, a height of 20 would show a width of 10, below
    // 11.25; the view becomes 11.25 by 22.5.
    return height * aspect >= minimumWidth ? Vec2(height * aspect, height) : Vec2(minimumWidth, minimumWidth / aspect);
}

Rect Camera::View() const { return Rect::Around(Vec2(Position()), ViewSize()); }

Rect Camera::Frame() const {
    const Vec2 size = ViewSize();
    return Rect::Around(Vec2(Position()), {std::min(size.x, size.y * kWidestFrame), size.y});
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Vec2(Position()) + (screen / Display::Size() - 0.5f) * ViewSize();
}

Vec2 Camera::WorldToScreen(Place world) const {
    return (Vec2(world.at - Position()) / ViewSize() + 0.5f) * Display::Size();
}

Ray Camera::RayThrough(Vec2 screen) const { return {screen, ScreenToWorld(screen)}; }

void Camera::OnActivated() { running.push_back(this); }
void Camera::OnDeactivated() { std::erase(running, this); }

/*
 * Opens windows as scene roots of their own, each with a camera, a backdrop and a content object,
 * stacked by depth. Open places the new window above the current top, and Close takes it down once
 * and posts the answer. A window that leaves the app also holds an excursion from Open to Close.
 */
#include "device/base/system_window.h"

#include "device/base/answers.h"
#include "engine/draw/veil.h"
#include "engine/input/input.h"
#include "engine/scene/collider.h"

namespace device {
namespace {

// Behind any content, and wider than any window.
constexpr float kBackdropZ = 50;
constexpr float kBackdropSize = 1000;

void AddBackdrop(SceneObject& root, Color color) {
    SceneObject& backdrop = root.AddChild("backdrop", {0, 0, kBackdropZ});
    backdrop.Add<Veil>(color);
    backdrop.Add<BoxCollider>(Vec2(kBackdropSize));
}

}  // namespace

SystemWindow& SystemWindow::Open(std::string name, Options options) {
    // Looked up before the new window exists, or the search could find the new one.
    const SystemWindow* below = Top();
    SceneObject& root = SceneObject::Create(std::move(name));
    root.KeepAcrossScenes();

    auto& window = root.Add<SystemWindow>();
    // Above a window of depth 3 the new one gets 4, and its camera takes the same depth.
    if (below) window.depth = below->depth + 1;
    root.AddChild("cam").Add<Camera>().depth = window.depth;
    AddBackdrop(root, options.backdrop);
    window.content = root.AddChild("content");

    Input::CaptureBackKey(window.backKey, [&window] { window.backPressed.Raise(); });
    window.leavesApp = options.leavesApp;
    if (window.leavesApp) BeginExcursion();
    return window;
}

SystemWindow* SystemWindow::Top() {
    SystemWindow* top = nullptr;
    for (const SceneObject* root : SceneObject::Roots()) {
        auto* window = root->Get<SystemWindow>();
        // A closed window is passed over even if its root is still listed.
        if (window && window->isOpen && (!top || window->depth > top->depth)) top = window;
    }
    return top;
}

void SystemWindow::Close(Action answer) {
    // A second Close does nothing and drops its answer, which also keeps the excursion from being
    // ended twice.
    if (!std::exchange(isOpen, false)) return;
    backKey.Renew();
    SetActive(false);
    Object().Destroy();
    if (leavesApp) EndExcursion();
    AnswerLater(std::move(answer));
}

}  // namespace device

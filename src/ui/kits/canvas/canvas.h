#pragma once

#include "engine/widgets/anchors.h"
#include "ui/sprites/screen_measures.h"

// A rectangle that covers a camera's view and is scaled so that what lies on it is measured in the pixels of a layout.
class Canvas final : public Component {
public:
    AnchoredRect& Rectangle() const { return Object().GetOrAdd<AnchoredRect>(); }
    Camera* ViewCamera() const { return worldCamera ? worldCamera.Get() : Camera::Main(); }

    // When left empty, the main camera.
    Handle<Camera> worldCamera;
    SpriteRoot::KSTool::CanvasScaler scaler{.referenceResolution = {1080, 1920}};

private:
    void OnActivated() override { Fit(); }
    void OnFrame() override { Fit(); }
    void Fit();
};

// A new child with a rectangle of that size, centred in its parent's.
AnchoredRect& AddRect(SceneObject& parent, std::string name, Vec2 size = {});
// Moves the rectangle's pivot to a point of its parent's space, whatever its anchors.
void PlaceRect(AnchoredRect& rect, Vec2 local);

namespace CanvasConvertUtils {

// Logs an error and gives the position back when the canvas or its camera is missing.
Vec3 ConvertToCanvasPosition(Vec3 worldPos, const Canvas* upperParentCanvas);
Vec3 AdjustCanvasPositionToRealCanvasSize(const AnchoredRect& rectTransform, Vec3 uiPos);
// The size of the topmost canvas of the rectangle's tree over its reference size; 1 without a canvas.
Vec2 GetCanvasRealSizeRatio(const AnchoredRect& rectTransform);

// The first from the root of the thing's tree down, among the active objects.
template <class T>
T* GetHighestComponentInHierarchy(const Placed& transform) {
    SceneObject* root = &transform.Object();
    while (root->Parent()) root = root->Parent();
    return root->GetInChildren<T>();
}

}  // namespace CanvasConvertUtils

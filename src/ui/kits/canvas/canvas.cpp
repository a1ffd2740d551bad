/*
 * Stretches a rectangle over the camera's view and scales it to layout units, then converts world
 * positions into those units. Fit sets scale and size together on activation and in each frame, so
 * it follows a changing view. The conversions read the resulting size back from the topmost canvas
 * of the tree.
 */
#include "ui/kits/canvas/canvas.h"

#include "engine/base/console.h"

void Canvas::Fit() {
    const Camera* camera = ViewCamera();
    if (!camera) return;
    const Vec2 view = camera->ViewSize(), rates = view / scaler.referenceResolution;
    // One reference axis fills the view exactly and the other takes what is left: a view of 10.8
    // by 24 over 1080 by 1920, matched by width, gives a unit of 0.01 and a rectangle of 1080 by
    // 2400.
    const float unit = scaler.matchesHeight ? rates.y : rates.x;
    SetLocalScale({unit, unit, 1});
    Rectangle().extraSize = view / unit;
}

AnchoredRect& AddRect(SceneObject& parent, std::string name, Vec2 size) {
    auto& rect = parent.AddChild(std::move(name)).Add<AnchoredRect>();
    rect.extraSize = size;
    return rect;
}

void PlaceRect(AnchoredRect& rect, Vec2 local) {
    // The local position must reflect the present anchors before the distance to the goal is
    // measured from it.
    rect.Apply();
    rect.anchoredPosition += local - Vec2(rect.LocalPosition());
    rect.Apply();
}

namespace CanvasConvertUtils {

Vec3 ConvertToCanvasPosition(Vec3 worldPos, const Canvas* upperParentCanvas) {
    if (!upperParentCanvas || !upperParentCanvas->ViewCamera()) {
        Console::Error(upperParentCanvas ? "ConvertToCanvasPosition: the camera is missing"
                                         : "ConvertToCanvasPosition: the canvas is missing");
        return worldPos;
    }
    // The canvas stands in the camera's world, so the way over the screen leads back to the same point.
    const Vec2 local(upperParentCanvas->ToLocal(worldPos));
    return AdjustCanvasPositionToRealCanvasSize(upperParentCanvas->Rectangle(), Vec3(local, 0));
}

Vec3 AdjustCanvasPositionToRealCanvasSize(const AnchoredRect& rectTransform, Vec3 uiPos) {
    return uiPos / GetCanvasRealSizeRatio(rectTransform).y;
}

Vec2 GetCanvasRealSizeRatio(const AnchoredRect& rectTransform) {
    const Canvas* canvas = GetHighestComponentInHierarchy<Canvas>(rectTransform);
    return canvas ? canvas->Rectangle().Size() / canvas->scaler.referenceResolution : Vec2(1);
}

}  // namespace CanvasConvertUtils

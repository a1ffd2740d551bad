#include "modules/utility/scene_extensions.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/draw/drawable.h"
#include "engine/draw/texture.h"
#include "engine/widgets/anchors.h"

int ObjectLayer::FromName(std::string_view name) {
    constexpr std::array<std::string_view, 2> kNames{"Default", "UI"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

int ObjectLayer::Of(const SceneObject& object) {
    const auto* mark = object.Get<ObjectLayer>();
    return mark ? mark->layer : 0;
}

namespace VantorModule::Utility {
namespace {

Drawable* DrawableOf(const Placed& thing, std::string_view operation) {
    auto* drawable = thing.Object().Get<Drawable>();
    if (!drawable) Console::Error(fmt::format("APTextMeshEx.{} : Could not found 'MeshRenderer'.", operation));
    return drawable;
}

}  // namespace

void TransformExtension::ChangeLayersRecursively(SceneObject& trans, int layer) {
    if (layer < 0 || layer >= ObjectLayer::kCount) return Console::Error(fmt::format("There is no layer {}", layer));
    for (SceneObject* object : trans.Subtree(Search::All)) object->GetOrAdd<ObjectLayer>().layer = layer;
}

void TransformExtension::ChangeLayersRecursively(SceneObject& trans, std::string_view name) {
    ChangeLayersRecursively(trans, ObjectLayer::FromName(name));
}

std::string TransformExtension::GetFullName(const Placed& trans) {
    return trans.Parent() ? GetFullName(*trans.Parent()) + "/" + trans.ObjectName() : trans.ObjectName();
}

void TransformExtension::SetDefault(Placed& trans) {
    trans.SetLocalPosition({});
    trans.SetLocalScale(1);
    trans.SetLocalAngles(Vec3(0));
}

Rect RectTransformExtension::GetBounds(const AnchoredRect& rt) {
    return {Vec2(rt.ToWorld(rt.Area().min)), Vec2(rt.ToWorld(rt.Area().max))};
}

void TextMeshExtension::SetSortingOrder(Placed& textMesh, int order) {
    if (Drawable* drawable = DrawableOf(textMesh, "SetSortingOrder")) drawable->sortingOrder = order;
}

int TextMeshExtension::GetSortingOrder(const Placed& textMesh) {
    const Drawable* drawable = DrawableOf(textMesh, "GetSortingOrder");
    return drawable ? drawable->sortingOrder : 0;
}

void Texture2DExtension::Trim(Texture& texture) {
    const Image& image = texture.Pixels();
    glm::ivec2 first(image.Width(), image.Height()), last(-1);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Pixel(x, y).a == 0) continue;
            first = glm::min(first, glm::ivec2(x, y));
            last = glm::max(last, glm::ivec2(x, y));
        }
    }
    if (last.x < 0) return;

    Image trimmed(last.x - first.x + 1, last.y - first.y + 1);
    for (int y = 0; y < trimmed.Height(); ++y)
        for (int x = 0; x < trimmed.Width(); ++x) trimmed.SetPixel(x, y, image.Pixel(first.x + x, first.y + y));
    texture.SetPixels(std::move(trimmed));
}

}  // namespace VantorModule::Utility

#pragma once

#include "engine/scene/scene_object.h"

class AnchoredRect;
class Texture;

// Sorts its object into a numbered layer, for code that wants to tell kinds of object apart. Drawing takes no notice.
class ObjectLayer final : public Component {
public:
    static constexpr int kCount = 32;

    // -1 for a name that no layer has.
    static int FromName(std::string_view name);
    // An object without this component lies in layer 0.
    static int Of(const SceneObject& object);

    int layer = 0;
};

namespace VantorModule::Utility {

namespace TransformExtension {

// An unknown layer is an error in the log, and changes nothing.
void ChangeLayersRecursively(SceneObject& trans, int layer);
void ChangeLayersRecursively(SceneObject& trans, std::string_view name);
// The path from its root, such as "A/B".
std::string GetFullName(const Placed& trans);
// At its parent's origin, unscaled and unturned.
void SetDefault(Placed& trans);

}  // namespace TransformExtension

namespace RectTransformExtension {

// In the world.
Rect GetBounds(const AnchoredRect& rt);

}  // namespace RectTransformExtension

// These log an error for an object that draws nothing.
namespace TextMeshExtension {

void SetSortingOrder(Placed& textMesh, int order);
int GetSortingOrder(const Placed& textMesh);

}  // namespace TextMeshExtension

namespace Texture2DExtension {

// Crops away the fully transparent edges. A texture with nothing visible stays as it is.
void Trim(Texture& texture);

}  // namespace Texture2DExtension

}  // namespace VantorModule::Utility

/*
 * Builds an inactive block from a dimming plane, a spinner and a label, and shows it by hanging it
 * on a camera and fading the plane in. `Hide` fades the plane out and deactivates the block when
 * that ends.
 */
#include "ui/widgets/message_block.h"

#include "platform/diagnostics/debugger.h"
#include "style/frames.h"
#include "ui/motion/scene_object_ext2.h"

namespace Ext = KSCommon::SceneObjectExt2;

namespace {
constexpr float kFadeTime = 0.3f;
// In front of a member's contents.
constexpr float kZ = -450;
}  // namespace

MessageBlock& MessageBlock::Create() {
    SceneObject& root = SceneObject::Create("MessageBlock");
    root.SetActive(false);
    auto& block = root.Add<MessageBlock>();
    block.plane = style::AddDim(root);
    block.circle = style::AddIcon(root, "spinner", {}, 1.25f).Object();
    block.message = style::AddLabel(root, "", {0, -0.15f * Camera::kDesignSize.x}, style::Body().Light().Wrapped(9));
    return block;
}

void MessageBlock::Show(Camera* cam) {
    if (!Debugger::Assert(cam, "cam is null")) return;
    AttachTo(&cam->Object());
    SetLocalPosition({0, 0, kZ});
    SetActive(true);
    // A fade-out from an earlier `Hide` may still be running, and its end would deactivate the
    // block being shown.
    plane->KillTweens();
    Ext::FadeIn(plane->Object(), kFadeTime, fadeTarget);
    Ext::Round(*circle, 28, 60);
}

void MessageBlock::Hide() {
    Ext::FadeOut(plane->Object(), kFadeTime, false, WhileAlive(*this, [this] { SetActive(false); }));
}

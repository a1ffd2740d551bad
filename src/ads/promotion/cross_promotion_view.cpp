/*
 * Builds the object tree of the cross-promotion: a manager on the root object, with two camera
 * stages beneath it, one for the main screen's frame and one for the row of apps. The manager
 * comes first, because the cameras, the frames and the templates are all stored in it or point
 * back to it. The main screen's frame is furnished at once, while the row's frames and the apps
 * themselves are left as templates, each a name with a function that fills an object.
 */
#include "ads/promotion/cross_promotion.h"
#include "ads/promotion/cross_promotion_manager.h"
#include "device/ads/house_ads.h"
#include "device/app_info.h"
#include "style/kit.h"

using namespace style;

namespace {

// Over the screens and under the overlays; over the lowest popup and under any that it opens.
constexpr float kRollingDepth = 1.5f, kLineupDepth = 3.5f;
// Beside the main screen's other round buttons.
const Vec2 kRollingPlace{-2.6f, -7.15f};
constexpr float kRollingSide = 1.5f;

Template AppTemplate(const device::HouseApp& app) {
    const std::string repository = app.repository;
    // The function keeps a reference to app, so app must outlive the template. BuildCrossPromotion
    // passes the elements of device::kHouseApps, not a local copy.
    return {repository + "_cp", [&app, repository](SceneObject& root) {
                root.Add<CrossPromotion>(CrossPromotion::prefix_siteid_android + repository, repository + "-icon-a");
                device::AddAppIcon(root, app, {}, CrossPromotion::kSize);
            }};
}

// OnCreated needs a TouchItem on this object, and Fit needs the plate and a BoxCollider, so all of
// them must be in place before those methods run.
template <class Frame>
Frame& FurnishFrame(SceneObject& root, CrossPromotionManager& manager) {
    auto& frame = root.Add<Frame>();
    frame.manager = manager;
    frame.plate = AddPlate(root, {}, Vec2(kRollingSide), kPaper, 0.36f);
    MakeTouchable(root, Vec2(kRollingSide));
    return frame;
}

// The word that tells a promotion from the game's own buttons.
void AddAdMark(SceneObject& parent, Vec2 at) {
    SceneObject& mark = AddPlate(parent, {at.x, at.y, -1}, {0.72f, 0.46f}, kGold, 0.14f).Object();
    AddLabel(mark, "Ad", {}, Heading().Sized(kSmallestText));
}

Camera& AddStage(SceneObject& root, std::string name, float depth) {
    Camera& camera = root.AddChild(std::move(name)).AddChild("cam").Add<Camera>();
    camera.depth = depth;
    return camera;
}

}  // namespace

void BuildCrossPromotion() {
    const Building building;
    SceneObject& root = SceneObject::Create("CrossPromotion");
    auto& manager = root.Add<CrossPromotionManager>();
    manager.repositoryName = device::AppInfo::kBundleId;
    for (const device::HouseApp& app : device::kHouseApps) manager.animatorTemplates.push_back(AppTemplate(app));

    manager.cam_rolling = AddStage(root, "rolling", kRollingDepth);
    SceneObject& rolling = manager.cam_rolling->Stage().AddChild("promoted_app", kRollingPlace);
    manager.frame_rolling = FurnishFrame<CP_FrameRolling>(rolling, manager);
    AddAdMark(rolling, {-0.68f, 0.52f});

    manager.cam_lineup = AddStage(root, "lineup", kLineupDepth);
    // At 0.85 opacity the canvas still lets a little of the popup beneath show through.
    manager.canvas = AddSprite(manager.cam_lineup->Stage(), "white", {}, {1, 1}, kNight.WithAlpha(0.85f));
    manager.content = AddScrollList(manager.canvas->Object(), "apps", {}, ScrollArea::Axis::Horizontal);
    manager.frame_lineup_template = {"lineup_app", [&manager](SceneObject& frame) {
                                         FurnishFrame<CP_FrameLineup>(frame, manager);
                                         AddAdMark(frame, {-0.66f, 0.78f});
                                     }};
}

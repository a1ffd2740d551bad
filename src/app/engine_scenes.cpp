/*
 * Registers a builder under the name of each engine scene, by which it is later loaded. The empty
 * scene asks for "Loading" on its first frame, and the loading scene holds a LoadingHandler beside
 * its camera and scenery.
 */
#include "app/engine_scenes.h"

#include "ads/promotion/cross_promotion_manager.h"
#include "app/director.h"
#include "app/loading_handler.h"
#include "app/views.h"
#include "engine/scene/camera.h"
#include "engine/scene/engine_scenes.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"
#include "ui/input/input_manager.h"

namespace {

class EmptyScene final : public Component {
    void OnFirstFrame() override { EngineScenes::Load("Loading"); }
};

void BuildEmptyScene() { SceneObject::Create("EmptyScene").Add<EmptyScene>(); }

// What the consent windows lie on. The player's theme is not known yet.
void BuildLoadingScene() {
    SceneObject& root = SceneObject::Create("Loading");
    root.AddChild("cam").Add<Camera>().isMain = true;
    style::AddScenery(root, style::Backdrop::Dawn);
    style::AddLogo(root, {0, 4.4f});
    root.Add<LoadingHandler>();
}

void BuildPlayScene() {
    // The views and the cross promotion come first, since the camera list below is gathered from
    // what exists by then.
    BuildViews();
    BuildCrossPromotion();
    SceneObject::Create("InputManager").Add<InputManagerWithStylusPen>();

    auto& director = SceneObject::Create("Director").Add<Director>();
    // Only children with an IHandlerBase lend their camera to the Director, and each of those
    // needs a child named "cam" that holds a Camera.
    for (SceneObject* root : SceneObject::Roots())
        for (SceneObject* member : root->Children())
            if (member->Get<IHandlerBase>()) director.cams.emplace_back(member->Find("cam")->Get<Camera>());
    // The promoted app stands among the main screen's buttons.
    director.cams.push_back(CrossPromotionManager::Instance()->cam_rolling);
}

}  // namespace

void RegisterEngineScenes() {
    EngineScenes::Register("Empty", BuildEmptyScene);
    EngineScenes::Register("Loading", BuildLoadingScene);
    EngineScenes::Register("Play", BuildPlayScene);
}

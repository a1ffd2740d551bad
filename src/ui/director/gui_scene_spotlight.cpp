/*
 * Draws a dark veil with a hole in it and scales the hole to close or open the view. Show and Hide
 * both go through Prepare, which builds the objects on first use, sets the shape and stops the
 * previous scaling. They work as a pair: Show leaves the veil on with the hole at 0, and Hide
 * starts from there and switches the veil off at the end.
 */
#include "ui/director/gui_scene_spotlight.h"

#include "engine/scene/camera.h"
#include "engine/scene/templates.h"
#include "platform/diagnostics/debugger.h"
#include "style/palette.h"

namespace {

constexpr const char* kSpotlightTag = "spotlightTransition";
// Above every popup.
constexpr float kDepth = 90;

// Triangles around the origin, clockwise from the top. Every second corner lies at the inner radius.
Mesh Fan(std::string name, int corners, float innerRadius = 1) {
    Mesh mesh{.name = std::move(name), .vertices = {Vec3(0)}};
    for (int k = 1; k <= corners; ++k) {
        // Corner k is vertex k, after the centre at 0, and each lies 360 / corners degrees on from
        // the last. The final triangle wraps to the first corner: with 6 corners, 6 % 6 + 1 is 1.
        mesh.vertices.emplace_back(Rotated({0, k % 2 == 0 ? innerRadius : 1}, -360.f * (k - 1) / corners), 0);
        mesh.triangles.insert(mesh.triangles.end(), {0, k, k % corners + 1});
    }
    return mesh;
}

}  // namespace

void GUISceneSpotlight::RegisterTemplates() {
    Templates::Register("Spotlight", [](SceneObject& root) {
        root.AddChild("cam").Add<Camera>().depth = kDepth;
        SceneObject& plane = root.AddChild("plane");
        plane.Add<Veil>(style::kNight);
        auto& spot = plane.AddChild("spot").Add<Hole>();
        spot.shape = Fan("Circle Mesh", 30);
        spot.SetLocalScale(0);
    });
    Templates::Register("transition/spotImg", [](SceneObject& root) {
        auto& spot = root.Add<Hole>();
        spot.spriteName = "icon_tree";
        spot.size = {2, 2};
    });
}

void GUISceneSpotlight::Show(float sec, const std::string& mode) {
    GUISceneSpotlight& self = Instance();
    if (!self.Prepare(mode)) return;
    self.spotlight->SetActive(true);
    // A finished Hide leaves the scale at 0, so the hole has to be wide again before it can close.
    self.spot->SetLocalScale(self.Amount());
    self.spot->ScaleTo(0, sec);
}

void GUISceneSpotlight::Hide(float sec, const std::string& mode) {
    GUISceneSpotlight& self = Instance();
    if (!self.Prepare(mode)) return;
    self.spot->ScaleTo(self.Amount(), sec).SetEase(Ease::InQuad).OnComplete(WhileAlive(self, [&self] {
        self.spotlight->SetActive(false);
        self.spot->SetLocalScale(0);
    }));
}

bool GUISceneSpotlight::Prepare(const std::string& mode) {
    if (!spotlight) SInit();
    if (!Debugger::Assert(spot && cam, "GUISceneSpotlight has no spot or no cam")) return false;
    Shape(mode);
    // Otherwise a Hide still running could end after a new Show has begun and switch its veil off.
    spot->KillTweens();
    return true;
}

void GUISceneSpotlight::SInit() {
    const Template* look = Templates::Find("Spotlight");
    if (!Debugger::Assert(look, "Not Find Resource \"Spotlight\"")) return;
    spotlight = look->Instantiate(&Object());
    spotlight->SetName(kSpotlightTag);
    spotlight->SetLocalZ(-150);
    spotlight->SetActive(false);
    spot = spotlight->GetInChildren<Hole>(Search::All);
    cam = spotlight->GetInChildren<Camera>(Search::All);
}

void GUISceneSpotlight::Shape(const std::string& mode) {
    if (mode == "Custom") return UseCustomSpot();
    if (mode == "Spotlight")
        spot->shape = Fan("Circle Mesh", 30);
    else if (mode == "StarSpotlight")
        spot->shape = Fan("Star Mesh", 10, 0.5f);
    else if (mode == "HexagonSpotlight")
        spot->shape = Fan("Hexagon Mesh", 6);
    else
        return;
    // The custom mode may have left its sprite here.
    spot->spriteName.clear();
    // Fan puts a hexagon's first corner at the top; 30 degrees, half of its 60 degree step, bring
    // a flat side there instead.
    spot->SetLocalRotation(mode == "HexagonSpotlight" ? 30 : 0);
}

void GUISceneSpotlight::UseCustomSpot() {
    const Template* look = Templates::Find("transition/spotImg");
    if (!Debugger::Assert(look, "Not Find Resource \"transition/spotImg\"")) return;
    if (!spotImg) spotImg = look->Instantiate(&Object()).Get<Hole>();
    if (!spotImg) return;
    spot->shape = spotImg->shape;
    spot->spriteName = spotImg->spriteName;
    spot->size = spotImg->size;
    spot->SetLocalRotation(0);
}

// The star is the tightest mesh, with inner corners at 0.5. A view of 6 by 8 has a diagonal of 10
// and gives a scale of 20, so those corners lie 10 from the centre, beyond the 5 to a corner of
// the view.
float GUISceneSpotlight::Amount() const { return 2 * glm::length(cam->ViewSize()); }

// Finding the members, and their cameras and curtains.
#include <cmath>

#include "engine/base/strings.h"
#include "modules/core/handlers.h"
#include "platform/util/singleton.h"
#include "ui/director/director_state.h"

namespace Scene::Internal {
namespace {

constexpr float kCurtainOversize = 1.2f;

// Any object whose name contains the part counts. Several matches are reported and the first is
// used; with none the result is null.
SceneObject* FindRoot(const std::string& namePart) {
    std::vector<SceneObject*> found = SceneObject::All();
    std::erase_if(found, [&](const SceneObject* object) { return !Strings::Contains(object->Name(), namePart); });
    Debugger::Assert(found.size() == 1, "Root must be one : " + namePart);
    return found.empty() ? nullptr : found.front();
}

// Children are filed under their own names, so of two with the same name the later replaces the
// earlier. Each is switched off until something like Enter activates it. One without the handler
// is reported but still filed.
template <class Kind>
bool FillCache(MemberCache& cache, const std::string& namePart) {
    const SceneObject* root = FindRoot(namePart);
    if (!root) return false;
    for (SceneObject* member : root->Children()) {
        Debugger::Assert(member->Get<Kind>(), "Cant found handler - " + member->Name());
        cache[member->Name()] = member;
        member->SetActive(false);
    }
    return true;
}

float GreatestDepth(const MemberCache& cache) {
    float depth = 0;
    for (const auto& [name, member] : cache)
        if (const Camera* camera = GetCamera(member.Get())) depth = std::max(depth, camera->depth);
    return depth;
}

}  // namespace

DirectorState& State() { return Singleton<DirectorState>::Instance(); }

bool BuildCaches() {
    ForgetMembers();
    DirectorState& state = State();
    // The chain stops at the first missing root, and the caches after it stay empty.
    const bool isComplete = FillCache<IGameScene>(state.sceneCache, kGameSceneName) &&
                            FillCache<IPopupWnd>(state.popupCache, kPopupWndName) &&
                            FillCache<IUIOverlay>(state.overlayCache, kUIOverlayName);
    // A whole number above the cameras of all screens and overlays: a greatest depth of 2.5 gives
    // 3, and 3 gives 4. GreatestDepth starts at 0, so this is at least 1.
    state.popupBaseDepth = std::trunc(std::max(GreatestDepth(state.sceneCache), GreatestDepth(state.overlayCache)) + 1);
    return isComplete;
}

// The state is shared by successive engine scenes, so without this the names of an old scene's
// members would stay in the caches.
void ForgetMembers() {
    ClearQueuePopup();
    ClearPopupStack();
    DirectorState& state = State();
    state.currentScene = nullptr;
    for (MemberCache* cache : {&state.sceneCache, &state.popupCache, &state.overlayCache}) cache->clear();
}

SceneObject* FindMember(const MemberCache& cache, const std::string& name, std::string_view complaint) {
    const auto found = cache.find(name);
    // A name with an empty handle is treated like an unknown one.
    SceneObject* member = found == cache.end() ? nullptr : found->second.Get();
    Debugger::Assert(member, fmt::format("'{}' {}", name, complaint));
    return member;
}

std::vector<SceneObject*> ActiveOverlays() {
    std::vector<SceneObject*> active;
    // The map is sorted, so the overlays come in order of name.
    for (const auto& [name, overlay] : State().overlayCache)
        if (overlay && overlay->IsActiveSelf()) active.push_back(overlay.Get());
    return active;
}

Camera* GetCamera(const SceneObject* member) {
    if (!Debugger::Assert(member, "Scene.GetCamera sceneMember is null")) return nullptr;
    Debugger::Assert(member->Get<IHandlerBase>(), "Scene.GetCamera no handler on " + member->Name());
    const SceneObject* holder = member->Find("cam");
    Camera* camera = holder ? holder->Get<Camera>() : nullptr;
    Debugger::Assert(camera, "cam is null");
    return camera;
}

// The order matters: the member is active before anything is sent, and DoDataExchange comes before
// the entry message, so a handler can rely on the exchange when it is entered. Without a param,
// the member's own handle is sent in its place.
void Enter(SceneObject& member, std::string_view message, const Param& param) {
    member.SetActive(true);
    member.Send("DoDataExchange", {}, Receiver::Required);
    member.Send(message, param.IsNone() ? Param(Handle(member)) : param, Receiver::Required);
}

void FitCurtain(BoxCollider& curtain, const Camera& camera) { curtain.size = camera.ViewSize() * kCurtainOversize; }

void SetCurtain(SceneObject* member, bool isOn) {
    if (!Debugger::Assert(member, "sceneMember is null")) return;
    SceneObject* curtain = member->Find("curtain");
    if (!Debugger::Assert(curtain, "curtain is null")) return;
    const Camera* camera = GetCamera(member);
    auto* collider = curtain->Get<BoxCollider>();
    if (!camera || !Debugger::Assert(collider, "boxCol is null")) return;

    // Curtain, camera and collider have been checked by now, so a member that lacks one is left
    // unchanged and gets no message. The size is set at each switch-on, as the view may have
    // changed since the last.
    if (isOn) FitCurtain(*collider, *camera);
    member->Send("OnCurtainActive", isOn);
    curtain->SetActive(isOn);
}

void SetGroundCurtains(bool isOn) {
    // Having no current screen is allowed here, while SetCurtain would report a null member.
    if (CurrentScene()) SetCurtain(CurrentScene(), isOn);
    for (SceneObject* overlay : ActiveOverlays()) SetCurtain(overlay, isOn);
}

}  // namespace Scene::Internal

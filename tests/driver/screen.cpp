/*
 * Reads the live scene tree and reduces it to the texts a player could read and the places a press
 * would reach. Labels and colliders go through the same cut, which narrows their world bounds by
 * clips and camera and gives pixels. Labels then need enough opacity, and colliders need a ray
 * cast that comes back to them. Touch items that pass become controls, which can be looked up by
 * name or printed. Nothing is kept between calls, so a result describes only the moment it was
 * taken.
 */
#include "driver/screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "app/director.h"
#include "engine/base/strings.h"
#include "engine/draw/label.h"
#include "engine/loop/application.h"
#include "engine/scene/clip.h"
#include "engine/widgets/touch_item.h"
#include "ui/director/scene.h"

namespace drive {
namespace {

constexpr float kFaintestAlpha = 0.02f;

// Rects that do not meet give a max below the min: 0 to 2 with 3 to 5 makes 3 to 2, a width of -1.
// The caller must test the size.
Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// What its camera and the clips above it leave of a thing's bounds, in pixels.
std::optional<Rect> PartOnScreen(const Component& thing, Rect bounds) {
    const Camera* camera = Camera::Of(thing);
    if (!thing.IsRunning() || !camera || !camera->IsRunning()) return std::nullopt;
    // Starts at the thing's own object, so a clip there cuts too. More overlaps only raise the min
    // and lower the max, so what one clip removes stays removed and a single size test at the end
    // is enough.
    for (const SceneObject* object = &thing.Object(); object; object = object->Parent())
        if (const auto* clip = object->Get<Clip>(); clip && clip->IsRunning())
            bounds = Overlap(bounds, clip->WorldArea());
    bounds = Overlap(bounds, camera->View());
    if (bounds.Width() <= 0 || bounds.Height() <= 0) return std::nullopt;
    return Rect{camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)};
}

bool IsVisible(const Label& label) {
    float alpha = label.Alpha();
    // Opacities multiply up to the root: a label of 0.5 under a parent of 0.03 comes to 0.015 and
    // counts as unseen.
    for (const SceneObject* object = &label.Object(); object; object = object->Parent()) alpha *= object->Opacity();
    return alpha >= kFaintestAlpha && PartOnScreen(label, label.WorldBounds());
}

std::string OnOneLine(std::string_view text) {
    // Reading word by word drops blanks at both ends and turns inner runs, line breaks too, into
    // one space.
    std::istringstream words{std::string(text)};
    return Strings::Join({std::istream_iterator<std::string>(words), {}}, " ");
}

std::vector<std::string> VisibleTextsOf(const std::vector<Label*>& labels) {
    std::vector<std::string> texts;
    for (const Label* label : labels)
        if (IsVisible(*label)) texts.push_back(OnOneLine(label->PlainText()));
    std::erase(texts, "");
    return texts;
}

// The item's own parts, without those of items inside it.
template <class T>
std::vector<T*> PartsOf(const TouchItem& item) {
    auto parts = item.Object().GetAllInChildren<T>();
    std::erase_if(parts, [&](const Component* part) { return part->Object().GetInParents<TouchItem>() != &item; });
    return parts;
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + '/' + object.Name() : object.Name();
}

std::optional<Control> AsControl(const TouchItem& item) {
    if (!item.IsRunning()) return std::nullopt;
    // One reachable collider is enough, and the first such gives the point. An item whose
    // colliders are all covered or cut away is no control.
    for (const BoxCollider* collider : PartsOf<BoxCollider>(item))
        if (const auto point = ReachablePoint(*collider))
            return Control{PathOf(item.Object()), VisibleTextsOf(PartsOf<Label>(item)), *point};
    return std::nullopt;
}

std::string Quoted(const std::vector<std::string>& texts) {
    return texts.empty() ? "" : fmt::format(" \"{}\"", fmt::join(texts, "\" \""));
}

std::string DescribeLayer(const Camera& camera) {
    std::string names;
    for (const SceneObject* child : camera.Stage().Children())
        if (child->IsActive() && child != &camera.Object()) names += ' ' + child->Name();
    auto labels = camera.Stage().GetAllInChildren<Label>();
    // The stage may hold labels that another camera draws; those belong to that camera's layer.
    std::erase_if(labels, [&](const Label* label) { return Camera::Of(*label) != &camera; });
    const std::string texts = Quoted(VisibleTextsOf(labels));
    return fmt::format("layer {}:{}\n{}", PathOf(camera.Stage()), names, texts.empty() ? "" : "  texts" + texts + '\n');
}

}  // namespace

bool IsAtRest() {
    return Director::HasStarted() && !Scene::IsSceneChanging() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing();
}

std::string MemberTakingInput() {
    const SceneObject* top = Scene::IsPopupOpen() ? Scene::CurrentPopup() : Scene::CurrentScene();
    return IsAtRest() && !Scene::IsLocked() && top ? top->Name() : "";
}

std::vector<std::string> VisibleTexts() { return VisibleTextsOf(SceneObject::FindAll<Label>()); }

bool IsTextVisible(std::string_view part) {
    // The wanted text gets the same blanks as the visible ones, or a part with a line break could
    // not match.
    return std::ranges::any_of(VisibleTexts(), [wanted = OnOneLine(part)](const std::string& text) {
        return Strings::Contains(text, wanted);
    });
}

std::optional<Vec2> ReachablePoint(const BoxCollider& collider) {
    const auto area = PartOnScreen(collider, collider.WorldBounds());
    if (!area) return std::nullopt;
    // The middle comes first, then its row, then other rows. In an area from 100 to 300 across and
    // 0 to 100 up, the tries are (200, 50), (160, 50), (240, 50), (110, 50), (290, 50), then the
    // row at 30. A hit on anything but this collider does not count.
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.05f, 0.95f};
    for (const float y : kFractions)
        for (const float x : kFractions)
            if (const Vec2 point = area->min + area->Size() * Vec2(x, y); Raycast(point) == &collider) return point;
    return std::nullopt;
}

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    for (const TouchItem* item : SceneObject::FindAll<TouchItem>())
        if (auto control = AsControl(*item)) controls.push_back(std::move(*control));
    return controls;
}

std::optional<Control> FindControl(std::string_view target, const std::vector<Control>& controls) {
    const std::string name = OnOneLine(target);
    const auto isNameInAnyCase = [&](const std::string& label) { return Strings::EqualsIgnoreCase(label, name); };
    // The slash put before both sides makes the name match whole path steps: "close" finds
    // "Popups/PausePopup/close" but not "Popups/disclose".
    const std::function<bool(const Control&)> matches[] = {
        [&](const Control& control) { return std::ranges::count(control.labels, name) > 0; },
        [&](const Control& control) { return ('/' + control.path).ends_with('/' + name); },
        [&](const Control& control) { return std::ranges::any_of(control.labels, isNameInAnyCase); }};

    // A stronger rule is tried on all controls before a weaker one. For "play", an object of that
    // name wins over an earlier control labelled "Play". Within a rule the first control in the
    // list wins.
    for (const auto& match : matches)
        if (const auto found = std::ranges::find_if(controls, match); found != controls.end()) return *found;
    return std::nullopt;
}

Vec2 FlipY(Vec2 point) { return {point.x, Display::Height() - point.y}; }

std::string DescribeScreen() {
    std::string description;
    for (const Camera* camera : Camera::All()) description += DescribeLayer(*camera);
    for (const Control& control : ReachableControls()) {
        // Printed from the top, so that the numbers can go back into a script as they are.
        const Vec2 at = FlipY(control.point);
        description += fmt::format("control {}{} at {:.0f} {:.0f}\n", control.path, Quoted(control.labels), at.x, at.y);
    }
    return description;
}

}  // namespace drive

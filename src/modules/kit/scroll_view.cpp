/*
 * Turns pointer input into moves of itemRoot, which carries the pages. OnFrame leads from Press
 * through Drag to Release, and both Drag and Release hand over to SetScrollIndex once a page is
 * decided. Drags are measured from the point and root position that HoldAt last recorded. Resting
 * places are measured from initPosition, so OnCreated must have stored it before any move.
 */
#include "modules/kit/scroll_view.h"

#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr float kNoLength = 1e-5f;
// The cosine of the widest angle between a drag and the way that still moves the pages.
constexpr float kLeastAlignment = 0.5f;
constexpr float kExpendSlotHeight = 2;

Vec2 Unit(Vec2 vector) { return glm::length(vector) > kNoLength ? glm::normalize(vector) : Vec2(0); }

}  // namespace

void ScrollView::OnCreated() {
    if (!viewCamera) viewCamera = Camera::Main();
    if (!Debugger::Assert(bool(itemRoot), "ScrollView has no itemRoot")) return;
    WarnOfBadSetUp();
    initPosition = itemRoot->LocalPosition();
    isSetUp = true;
}

void ScrollView::WarnOfBadSetUp() const {
    if (itemRoot->Parent() != &Object()) Console::Warning("Item Root's Parent must be ScrollView!!!");
    if (itemRoot->LocalScale() != Vec3(1)) Console::Warning("Item Root's LocalScale must be Vector3.one!!!");
    for (const auto& item : items)
        if (itemRoot != item->Parent()) Console::Warning("Scroll Items Root's Parent must be ItemRoot!!!");
}

bool ScrollView::TakesInput() const {
    const auto* collider = Object().Get<BoxCollider>();
    // While this is false a press stays pending, and it is picked up again when input returns.
    return Time::Delta() != 0 && itemRoot && viewCamera && viewCamera->IsRunning() && collider && collider->IsEnabled();
}

void ScrollView::OnFrame() {
    if (!TakesInput()) return;
    const Vec2 point = viewCamera->ScreenToWorld(Input::PointerPosition());
    const bool isOver = Object().Get<BoxCollider>()->Contains(point);
    // A press has to begin over the collider, but its release counts anywhere. A held pointer that
    // leaves the collider stops the pages without ending the press.
    if (!buttonDown) {
        if (Input::WasPressed() && isOver) Press(point);
    } else if (!Input::IsHeld()) {
        Release();
    } else if (isOver) {
        Drag(point);
    }
}

void ScrollView::Press(Vec2 point) {
    // Has to come before HoldAt, or a tween still running would carry the root away from the
    // position recorded there.
    Tweens::CompleteOwnedBy(*itemRoot);
    buttonDown = marginLock = true;
    HoldAt(point);
    Announce(messageScrollBegin, onScrollBegin);
}

void ScrollView::HoldAt(Vec2 point) {
    downPosition = currentPosition = point;
    rootPosition = itemRoot->LocalPosition();
}

void ScrollView::Drag(Vec2 point) {
    currentPosition = point;
    const Vec2 drag = Dragged();
    const float length = glm::length(drag);
    // The margin counts only until it is first passed; after that the pages also follow shorter
    // drags.
    if (length <= kNoLength || (marginLock && length <= margin)) return;
    if (std::exchange(marginLock, false)) Announce(messageScroll, onScroll);
    if (items.empty()) return;

    currentIndex = std::min(currentIndex, LastIndex());
    targetIndex = NeighbourPulledIn(drag);
    // With no neighbour to go to, the way is set against the drag, so the alignment is negative
    // and the page yields at half speed: a drag of (4, 0) along the default direction moves the
    // root by (2, 0).
    const Vec2 giveWay = glm::dot(drag, defaultDirection) > 0 ? -defaultDirection : defaultDirection;
    const Vec2 way = targetIndex == currentIndex ? giveWay : WayTo(targetIndex);
    const float alignment = glm::dot(Unit(way), Unit(drag));
    if (std::abs(alignment) < kLeastAlignment) return;

    // Where no page comes, the pages follow at half speed.
    const float followed = length * (alignment < 0 ? alignment / 2 : alignment);
    itemRoot->SetLocalPosition(rootPosition + Vec3(Unit(way) * followed, 0));
    // A drag longer than the way makes the neighbour current at once. HoldAt then starts measuring
    // afresh from the new page, so one long drag can pass several. It must follow SetScrollIndex
    // to record the moved root.
    if (alignment > 0 && length > glm::length(way)) {
        SetScrollIndex(targetIndex, 0);
        HoldAt(point);
    }
}

int ScrollView::NeighbourPulledIn(Vec2 drag) const {
    // A page at either end has one neighbour, and a single page gets itself. In between, the page
    // whose way points closest to the drag wins, and a tie goes to the next one.
    if (currentIndex == 0) return std::min(1, LastIndex());
    if (currentIndex == LastIndex()) return currentIndex - 1;
    const auto mismatch = [&](int index) { return glm::distance(Unit(drag), Unit(WayTo(index))); };
    return mismatch(currentIndex + 1) > mismatch(currentIndex - 1) ? currentIndex - 1 : currentIndex + 1;
}

Vec2 ScrollView::WayTo(int index) const {
    // A page 10 to the right gives (-10, 0), so dragging left brings it in.
    return Vec2(items[currentIndex]->LocalPosition() - items[index]->LocalPosition());
}

void ScrollView::Release() {
    buttonDown = false;
    if (items.empty()) return;
    // Pages may have been removed since the indices were set.
    currentIndex = std::min(currentIndex, LastIndex());
    targetIndex = std::min(targetIndex, LastIndex());

    const Vec2 way = WayTo(targetIndex), drag = Dragged();
    // With pages 10 apart and a rate of 0.25, a drag must exceed 2.5 to go on. When the target is
    // the current page, the way is zero and the view settles back.
    const bool goesOn = glm::dot(way, drag) > 0 && glm::length(drag) > glm::length(way) * bounceBackRate;
    const int index = goesOn ? targetIndex : currentIndex;
    // The root rests where it cancels the page's local position, so this is the distance left. Its
    // square root sets the time: at speed 1, 4 units take 2 and 16 take 4.
    const float remaining = glm::length(itemRoot->LocalPosition() - initPosition + items[index]->LocalPosition());
    SetScrollIndex(index, bounceBackSpeed > 0 ? std::sqrt(remaining) / bounceBackSpeed : 0);
}

void ScrollView::SetScrollIndex(int index, float time) {
    // A move before that would be taken for the root's resting place.
    if (!Debugger::Assert(isSetUp, "ScrollView.SetScrollIndex before its set-up")) return;
    if (!Debugger::Assert(index >= 0, "ScrollView.SetScrollIndex negative index") || !itemRoot || items.empty()) return;
    Tweens::CompleteOwnedBy(*itemRoot);
    index = std::min(index, LastIndex());
    // Comes after the clamp, so asking for a page beyond the last while on the last announces no
    // scroll. Listeners still read the old index here, and the new one at the scroll's end.
    if (index != currentIndex) Announce(messageScroll, onScroll);
    currentIndex = targetIndex = index;

    const auto end = WhileAlive(*this, [this] { Announce(messageScrollEnd, onScrollEnd); });
    if (time > 0) {
        itemRoot->LocalMoveTo(RestingPosition(index), time).SetEase(Ease::InOutCubic).OnComplete(end);
    } else {
        itemRoot->SetLocalPosition(RestingPosition(index));
        Announce(messageScrollEnd, onScrollEnd);
    }
}

Vec3 ScrollView::RestingPosition(int index) const {
    // Root and page move together, so their difference does not depend on how far the view is
    // scrolled. For a page 20 below a root that started at 0, y is 20; the slot makes it 18, and
    // the extra unit for later pages 19.
    Vec3 position = initPosition + itemRoot->Position() - items[index]->Position();
    if (haveExpendSlot) position.y -= kExpendSlotHeight;
    // In a column, the pages after the first rest a unit higher.
    if ((position.y > 10 || index >= 1) && position.x >= 0) position.y += 1;
    return position;
}

void ScrollView::Announce(const std::string& message, const Event<ScrollView&>& event) {
    if (targetObject && !message.empty()) targetObject->Send(message, Handle(Object()));
    event.Raise(*this);
}

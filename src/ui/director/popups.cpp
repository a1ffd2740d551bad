// The popup stack.
#include <ranges>

#include "ads/ad_manager.h"
#include "engine/tasks/waits.h"
#include "modules/core/handlers.h"
#include "ui/director/director_state.h"

namespace Scene {

using namespace Internal;

namespace {

constexpr const char* kAnotherIsClosing = "Scene.ClosePopup : Another popup is closing.";

std::vector<PopupItem>& Stack() { return State().popupStack; }

// The popup that may be opened under that name; null, with the reason in the log, when there is none.
SceneObject* PopupToOpen(const std::string& name) {
    SceneObject* popup = FindMember(State().popupCache, name, "popup not found.");
    // Only what lies on the stack counts as open, so a name that merely waits in a queue passes.
    return popup && Debugger::Assert(!IsPopupOpen(name), "'" + name + "' popup aleady shown.") ? popup : nullptr;
}

// A queued popup that has taken its place on the stack is not on screen yet.
SceneObject* TopShownPopup() {
    for (auto item = Stack().rbegin(); item != Stack().rend(); ++item)
        if (item->hasShown) return item->popup.Get();
    return nullptr;
}

// True when an ad has played. It takes the place of the popup's animation.
Task<bool> CoPlayInterstitialIfDue(std::string zone, bool isEnter) {
    if (!AdManager::Instance().IsPossibleToShowInterstitial(zone, isEnter)) co_return false;
    Debugger::Assert(AdManager::Instance().IsPossibleToShowInterstitial(zone, isEnter),
                     "The interstitial is no longer due");
    // Resolved with true whatever Result the callback brings, so the popup goes on once the ad
    // reports back and skips its animation in any case.
    const Promise<bool> closed;
    AdManager::Instance().ShowInterstitial(zone, isEnter, [closed](Interstitial::Result) { closed.Resolve(true); });
    co_return co_await closed.Result();
}

// As a routine of its own, so that an animation that fails ends alone and the popup still opens or closes.
Routine CoAnimate(Routine animation) { co_await UntilEnded(StartRoutine(State().popupRoutines, std::move(animation))); }

// Puts the popup one depth above the last shown one, or at the base depth when there is none or it
// has no camera. With a base of 10, the first popup gets 10 and the next 11. The layer below gets
// its curtain here: the previous popup's own, or those of the ground when no popup was shown.
void CoverLayerBelow(SceneObject& popup, SceneObject* prevPopup) {
    Camera* camera = GetCamera(&popup);
    const Camera* below = prevPopup ? GetCamera(prevPopup) : nullptr;
    if (Debugger::Assert(camera, "popupCamera is null"))
        camera->depth = below ? below->depth + 1 : State().popupBaseDepth;
    prevPopup ? SetCurtain(prevPopup, true) : SetGroundCurtains(true);
}

// The count stays raised from here until the popup has arrived, and MayClose refuses every close
// meanwhile. The layer below is covered before the wait for an ad, so it takes no input during it.
Routine CoShow(Handle<SceneObject> popup, Param param, SceneObject* prevPopup) {
    Debugger::Log(">>>>>>>>>>>>>>> [ {} ]", popup->Name());
    ++State().popupShowAnimationCount;
    CoverLayerBelow(*popup, prevPopup);
    const bool skipAnim = co_await CoPlayInterstitialIfDue(popup->Name(), true);

    Enter(*popup, "OnEnterPopup", param);
    auto* animation = popup->Get<IAnimationHandler>();
    if (animation && !skipAnim) co_await CoAnimate(animation->CoShowAnimation());

    // Searched anew instead of keeping a reference, since the vector may have grown during the
    // waits and another popup may lie on top by now.
    for (PopupItem& item : Stack()) item.hasArrived |= item.popup == popup;
    // A popup that was overtaken keeps its curtain; hasArrived lets UncoverTopLayer lift it when
    // the one above has closed.
    if (popup == CurrentPopup()) UncoverTopLayer();
    // Lowered before the message, so that a handler that closes the popup in answer to it is not
    // refused on this popup's account.
    --State().popupShowAnimationCount;
    popup->Send("OnDidEnterPopup");
}

void ShowTopItem() {
    // Must come before hasShown is set, or the search would find the new popup itself as the one
    // below.
    SceneObject* prevPopup = TopShownPopup();
    PopupItem& item = Stack().back();
    item.hasShown = true;
    StartRoutine(State().popupRoutines, CoShow(item.popup, item.param, prevPopup));
}

// Works on its own copy of the request, because the stack has already moved on when this routine
// is made. Until closingPopup is cleared, no other popup can be closed, and showing this same one
// only puts it on the stack.
Routine CoClose(PopupRequest closed, Param outcome) {
    const Handle<SceneObject> popup = closed.popup;
    Debugger::Log("<<<<<<<<<<<<<<< [ {} ]", popup->Name());
    State().closingPopup = popup;
    SetCurtain(popup.Get(), true);
    const bool skipAnim = co_await CoPlayInterstitialIfDue(popup->Name(), false);

    popup->Send("OnWillLeavePopup");
    auto* animation = popup->Get<IAnimationHandler>();
    if (animation && !skipAnim) co_await CoAnimate(animation->CoHideAnimation());

    popup->Send("OnLeavePopup");
    popup->SetActive(false);
    // If a queued request has taken the place on top, its hasArrived is still false and this lifts
    // nothing.
    UncoverTopLayer();
    State().closingPopup = nullptr;

    // Runs after closingPopup is cleared, so the callback may itself show a popup or close the one
    // now on top.
    RunGuarded([&] { CallIfSet(closed.callback, outcome); });
    // Starts the next request from the queue, or this same popup if it was asked for again while
    // going out. The state is read afresh because the callback may have changed it; if it began
    // another close, the end of that one does this step.
    if (!Stack().empty() && !Stack().back().hasShown && !IsPopupClosing()) ShowTopItem();
}

bool MayClose() {
    if (IsPopupClosing()) {
        Debugger::Warning(kAnotherIsClosing);
        return false;
    }
    // The second half catches a request that is on top but not yet started, as during the close
    // callback in CoClose. An empty stack passes both tests and is refused below without a
    // warning.
    if (IsPopupShowing() || (IsPopupOpen() && !Stack().back().hasShown)) {
        Debugger::Warning("Scene.ClosePopup : Another popup is showing.");
        return false;
    }
    return IsPopupOpen();
}

// Takes the stack as well as a queue, since a PopupItem is a PopupRequest too. A request whose
// popup no longer exists is left out of the names.
void ReportDropped(std::string text, const auto& requests) {
    if (requests.empty()) return;
    for (const PopupRequest& request : requests)
        if (request.popup) text += " " + request.popup->Name();
    Debugger::Assert(false, text);
}

}  // namespace

bool ShowPopup(const std::string& popupName, Param param, PopupCallback onClose) {
    SceneObject* popup = PopupToOpen(popupName);
    if (!popup) return false;
    Stack().push_back({{popup, std::move(param), std::move(onClose)}});
    // One that is still going out comes back when that close has ended.
    if (State().closingPopup != popup) ShowTopItem();
    onPopupOpened.Raise();
    return true;
}

// The queue belongs to the item on top, not to the stack as a whole. With A open and B queued,
// then C shown and D queued, closing C brings D; B comes only after D and then A have closed.
void QueuePopup(const std::string& popupName, Param param, PopupCallback onClose) {
    if (Stack().empty())
        ShowPopup(popupName, std::move(param), std::move(onClose));
    else if (SceneObject* popup = PopupToOpen(popupName))
        Stack().back().queue.push_back({popup, std::move(param), std::move(onClose)});
}

// The name is checked for the log but does not choose: the popup on top closes even if another is
// named.
bool ClosePopup(const std::string& popupName, Param param) {
    FindMember(State().popupCache, popupName, "is not exist.");
    if (!MayClose()) return false;
    const std::string& current = CurrentPopup()->Name();
    Debugger::Assert(popupName == current, "'" + popupName + "' is not current popup. Current is " + current);

    // Copied first, because Next overwrites this item and pop_back destroys it. The stack changes
    // before CoClose is started, so CurrentPopup already gives what comes next.
    PopupRequest closed = Stack().back();
    Stack().back().HasNext() ? Stack().back().Next() : Stack().pop_back();
    StartRoutine(State().popupRoutines, CoClose(std::move(closed), std::move(param)));
    onPopupClosed.Raise();
    return true;
}

bool RegistPopup(SceneObject& popup) {
    // A new name gets an empty handle here, which the test below takes as free.
    Handle<SceneObject>& entry = State().popupCache[popup.Name()];
    if (entry) {
        Debugger::Error("'{}' is already registered.", popup.Name());
        return false;
    }
    entry = popup;
    popup.SetActive(false);
    return true;
}

SceneObject* CurrentPopup() { return Stack().empty() ? nullptr : Stack().back().popup.Get(); }
Camera* PopupCamera() { return GetCamera(CurrentPopup()); }
bool IsPopupOpen() { return CurrentPopup() != nullptr; }
bool IsPopupShowing() { return State().popupShowAnimationCount > 0; }
bool IsPopupClosing() { return bool(State().closingPopup); }

bool IsPopupOpen(std::string_view popupName) {
    return std::ranges::any_of(Stack(),
                               [&](const auto& item) { return item.popup && item.popup->Name() == popupName; });
}

namespace Internal {

// Needs a queue that is not empty. Only the request part is replaced, so the item keeps its place
// and the rest of its queue; the cleared flags make ShowTopItem treat it as new.
void PopupItem::Next() {
    static_cast<PopupRequest&>(*this) = std::move(queue.front());
    queue.pop_front();
    hasShown = hasArrived = false;
}

// A top popup that has not arrived stays covered; CoShow calls this again when it has.
void UncoverTopLayer() {
    if (!IsPopupOpen())
        SetGroundCurtains(false);
    else if (Stack().back().hasArrived)
        SetCurtain(CurrentPopup(), false);
}

void ClearQueuePopup() {
    for (PopupItem& item : Stack()) ReportDropped("Deleted Queue Popup!", std::exchange(item.queue, {}));
}

void ClearPopupStack() {
    // The top first; the stack goes next.
    std::reverse(Stack().begin(), Stack().end());
    ReportDropped("UnClosed Popup!", Stack());
    DirectorState& state = State();
    state.popupStack.clear();
    state.popupRoutines.Renew();
    // CoShow and CoClose normally put these two back. Left as they were, they would make MayClose
    // refuse every later close.
    state.popupShowAnimationCount = 0;
    state.closingPopup = nullptr;
}

}  // namespace Internal

}  // namespace Scene

/*
 * Opens and closes the pad and keeps its list of tabs, each paired with a view from the pool. The
 * first opening builds the initializer's tabs and sets the scale; later ones just show the canvas.
 * Tabs may also be added before that opening. Changes to the list end in TidyTabs, which, once the
 * pad is initialized, sees that a tab is on.
 */
#include "devtools/cheatpad/cheat_pad_object.h"

#include "engine/input/input.h"
#include "modules/pool/pool.h"
#include "platform/profile.h"

namespace VantorModule::CheatPad {

ICheatPadInitializer::Creators DefaultCheatPadInitializer::CheatPadViewCreators() const {
    return {std::make_shared<NamedViewCreator>("Cheat", "CheatView"),
            std::make_shared<NamedViewCreator>("Solver", "SolverView"),
            std::make_shared<NamedViewCreator>("PlayRecord", "PlayRecordView")};
}

void CheatPadObject::OnCreated() {
    canvas->SetActive(true);
    canvas->SetActive(false);
}

void CheatPadObject::OnGestureAccepted() {
    if (!Profile::IsEnableCheat() || IsActive()) return;
    if (!isInitialized) Initialize();
    canvas->SetActive(true);
    Input::CaptureBackKey(backKey, [this] { OnClickClose(); });
}

void CheatPadObject::OnClickClose() {
    canvas->SetActive(false);
    backKey.Renew();
}

void CheatPadObject::Initialize() {
    if (!Initializer) Initializer = std::make_shared<DefaultCheatPadInitializer>();
    // These tabs have no key, so a removal by a named key passes them over.
    for (const auto& creator : Initializer->CheatPadViewCreators()) AddCheatPadView(*creator, std::nullopt, false);

    // A reference of 1440 by 720 gives zooms of 0.5 and 1; the smaller is used, so the panel keeps
    // its proportions and fits both ways. The floor of 1 rules out a division by zero.
    const Vec2 zoom = DefaultCheatPadInitializer().ReferenceScale() / glm::max(Initializer->ReferenceScale(), 1.f);
    panel->SetLocalScale(std::min(zoom.x, zoom.y));
    // A tab that was added before the first opening stands ahead of the initializer's, so it is
    // the one switched on.
    if (!cheatViewInfos.empty()) cheatViewInfos.front().tab->toggle->SetOn(true);
    isInitialized = true;
    TidyTabs();
}

void CheatPadObject::AddCheatPadView(const ICheatPadViewCreator& creator, RemoveKey removeKey, bool isOn) {
    CheatViewInfo info{std::move(removeKey), {creator.GetTabTitle(), creator.GetViewName()}};
    if (!TakeTabAndView(info, isOn)) return;
    cheatViewInfos.push_back(std::move(info));
    TidyTabs();
}

bool CheatPadObject::TakeTabAndView(CheatViewInfo& info, bool isOn) {
    // The view is taken first: if there is none, no tab has been taken that would have to go back.
    info.view = KSPool::GetItem(info.names.GetViewName());
    if (!info.view) return false;
    info.view->AttachTo(viewParent.Get());
    info.view->SetLocalPosition({});
    info.view->SetLocalScale(1);
    info.view->SetActive(false);

    info.tab = KSPool::GetItem<CheatPadTabView>(CheatPadTabView::kTemplate, toggleGroup->Object());
    info.tab->Init(info.names.GetTabTitle(), *info.view, *toggleGroup, isOn);
    return true;
}

void CheatPadObject::RemoveCheatPadView(const RemoveKey& removeKey) {
    std::erase_if(cheatViewInfos, [&](const CheatViewInfo& info) {
        if (info.removeKey != removeKey) return false;
        // Either item may already have gone with a change of scene, hence the two tests.
        if (info.tab) KSPool::Abandon(*info.tab);
        if (info.view) KSPool::Abandon(*info.view);
        return true;
    });
    TidyTabs();
}

// A change of the engine scene empties the pool, items in use included, while the pad lives on.
void CheatPadObject::OnLateFrame() {
    const auto isLost = [](const CheatViewInfo& info) { return !info.view; };
    if (std::ranges::none_of(cheatViewInfos, isLost)) return;
    for (CheatViewInfo& info : cheatViewInfos)
        if (isLost(info)) TakeTabAndView(info, false);
    // Drops the entries whose view could not be had again, so that they are not retried every
    // frame.
    std::erase_if(cheatViewInfos, isLost);
    TidyTabs();
}

// When the tab that was on has gone, the first one takes over.
void CheatPadObject::TidyTabs() {
    CheatPadTabView::Arrange(*toggleGroup);
    // A missing tab counts as on. Nothing is switched then, and the front tab is sure to exist
    // where it is used below.
    const auto isOn = [](const CheatViewInfo& info) { return !info.tab || info.tab->toggle->IsOn(); };
    if (isInitialized && !cheatViewInfos.empty() && std::ranges::none_of(cheatViewInfos, isOn))
        cheatViewInfos.front().tab->toggle->SetOn(true);
}

}  // namespace VantorModule::CheatPad

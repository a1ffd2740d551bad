/*
 * Makes tabs that show and hide their pages, and fits them into a strip. The toggle's changed
 * event drives the activator, which switches the page's object. Init connects a tab to its page
 * and group, and Release undoes this before the tab goes back to the pool.
 */
#include "devtools/widgets/tabs.h"

#include "devtools/widgets/form.h"

namespace {

constexpr float kTabHeight = 1;
constexpr float kTabGap = 0.12f;
constexpr float kTitleMargin = 0.3f;

}  // namespace

void ToggleActivator::OnCreated() {
    Toggle& toggle = *Handle(Object().Get<Toggle>());
    subscriptions += toggle.changed.Subscribe([this](bool isOn) { OnValueChanged(isOn); });
    // The event reports only later changes, so the present state is applied once here. Without a
    // target yet this does nothing, and Init applies the state again.
    OnValueChanged(toggle.IsOn());
}

void ToggleActivator::OnValueChanged(bool changed) {
    if (activationObject) activationObject->SetActive(changed);
}

CheatPadTabView& CheatPadTabView::Build(SceneObject& root) {
    // A provisional square. Arrange sets the real width once the title is known.
    const Vec2 size(kTabHeight);
    style::MakeTouchable(root, size);
    auto& tab = root.Add<CheatPadTabView>();
    tab.toggle = root.Add<Toggle>();
    tab.toggle->offLook = style::AddPlate(root, {}, size, style::kMist).Object();
    tab.toggle->onLook = style::AddPlate(root, {}, size, style::kGold).Object();
    tab.titleText = style::AddLabel(root, "", {}, style::Heading().Sized(style::kSmallestText));
    // Added after the toggle, which its OnCreated looks up on the same object.
    tab.toggleActivator = root.Add<ToggleActivator>();
    return tab;
}

// Each tab gets the width of its title and an equal share of what is left.
void CheatPadTabView::Arrange(ToggleGroup& strip) {
    std::vector<CheatPadTabView*> tabs = strip.Object().GetAllInChildren<CheatPadTabView>(Search::All);
    std::erase_if(tabs, [](const CheatPadTabView* tab) { return !tab->IsActiveSelf(); });

    // Starts at minus one gap, since n tabs have n - 1 gaps. Titles 2 and 3 wide need 2.3 + 3.3 +
    // 0.12 = 5.72, and the remaining 3.88 gives each tab 1.94 more. If 12 were needed, nothing
    // would be shared out and the strip would shrink to 0.8.
    float needed = -kTabGap;
    for (const auto* tab : tabs) needed += tab->titleText->RenderedWidth() + kTitleMargin + kTabGap;
    const float whole = std::max(needed, Form::kWidth);
    strip.SetLocalScale(Form::kWidth / whole);

    float left = -whole / 2;
    for (auto* tab : tabs) {
        const float width = tab->titleText->RenderedWidth() + kTitleMargin + (whole - needed) / tabs.size();
        tab->SetWidth(width);
        tab->SetLocalPosition({left + width / 2, 0});
        left += width + kTabGap;
    }
}

void CheatPadTabView::SetWidth(float width) {
    // The touch area has to follow the plates.
    Object().Get<BoxCollider>()->size.x = width;
    for (Sprite* plate : Object().GetAllInChildren<Sprite>(Search::All)) plate->SetSize({width, kTabHeight});
}

void CheatPadTabView::Init(std::string title, SceneObject& activatorTarget, ToggleGroup& toggleGroup, bool isOn) {
    titleText->SetText(std::move(title));
    toggleActivator->activationObject = activatorTarget;
    toggle->group = toggleGroup;
    toggle->SetOn(isOn);
    // Called directly too, so that the page gets its state even if SetOn changes nothing.
    toggleActivator->OnValueChanged(isOn);
    SetLocalScale(1);
}

void CheatPadTabView::Release() {
    // Page and group are let go first, so that switching the toggle off cannot affect them.
    toggleActivator->activationObject = nullptr;
    toggle->group = nullptr;
    toggle->SetOnSilently(false);
    KSRecycler::Release();
}

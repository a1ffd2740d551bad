#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/widgets/tabs.h"

namespace VantorModule::CheatPad {

// What supplies a tab.
class ICheatPadViewCreator {
public:
    virtual ~ICheatPadViewCreator() = default;
    virtual std::string GetTabTitle() const = 0;
    // The pooled template that is shown under the tab.
    virtual std::string GetViewName() const = 0;
};

// A tab that is no more than its two names.
class NamedViewCreator : public ICheatPadViewCreator {
public:
    NamedViewCreator(std::string title, std::string viewName)
        : title(std::move(title)), viewName(std::move(viewName)) {}

    std::string GetTabTitle() const override { return title; }
    std::string GetViewName() const override { return viewName; }

private:
    std::string title, viewName;
};

// Supplies the tabs that the pad gets at its first opening.
class ICheatPadInitializer {
public:
    using Creators = std::vector<std::shared_ptr<ICheatPadViewCreator>>;

    virtual ~ICheatPadInitializer() = default;
    virtual Creators CheatPadViewCreators() const = 0;
    // A larger one than the default draws the pad smaller.
    virtual Vec2 ReferenceScale() const = 0;
};

class DefaultCheatPadInitializer final : public ICheatPadInitializer {
public:
    Creators CheatPadViewCreators() const override;
    Vec2 ReferenceScale() const override { return {720, 720}; }
};

class PreserveSceneObject final : public Component {
    void OnCreated() override { Object().KeepAcrossScenes(); }
};

// The developers' panel of tabs, which lies over the game. Reach it through the CheatPadManager.
class CheatPadObject final : public Component {
public:
    static constexpr char kTemplate[] = "CheatPadObject";
    using RemoveKey = std::optional<std::string>;

    void AddCheatPadView(const ICheatPadViewCreator& creator, RemoveKey removeKey, bool isOn);
    // Every tab that was added with the key.
    void RemoveCheatPadView(const RemoveKey& removeKey);

    // Opens it, if the user level still has the cheat bit.
    void OnGestureAccepted();
    void OnClickClose();
    bool IsActive() const { return canvas->IsActive(); }

    std::shared_ptr<ICheatPadInitializer> Initializer;
    Handle<SceneObject> canvas, panel, viewParent;
    Handle<ToggleGroup> toggleGroup;

private:
    struct CheatViewInfo {
        RemoveKey removeKey;
        NamedViewCreator names;
        Handle<SceneObject> view;
        Handle<CheatPadTabView> tab;
    };

    void OnCreated() override;
    void OnLateFrame() override;

    void Initialize();
    // False when there is no such view.
    bool TakeTabAndView(CheatViewInfo& info, bool isOn);
    void TidyTabs();

    std::vector<CheatViewInfo> cheatViewInfos;
    bool isInitialized = false;
    Scope backKey;
};

}  // namespace VantorModule::CheatPad

namespace CheatPad = VantorModule::CheatPad;

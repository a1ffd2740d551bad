#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "platform/diagnostics/debugger.h"

// The root of a flow of account popups. It has a camera of its own above the screen lock, and swallows the back key.
class PopupCanvas : public Component {
public:
    // Gone from view and input now, and from the tree at the end of the frame.
    static void HidePopup(Component* popup);

    Handle<Camera> canvas;

protected:
    // Throws when there is no such template.
    template <class Popup>
    static Popup& Create(const std::string& path, std::string_view asker, SceneObject* parent = nullptr) {
        const Template* resource = Templates::Find(path);
        if (!Debugger::Assert(resource, fmt::format("{} resource is null", asker))) throw std::runtime_error(path);
        return *resource->Instantiate(parent).Get<Popup>();
    }

    // In front of those opened before it.
    template <class Popup>
    Popup& Open(const std::string& path) {
        Popup& popup = Create<Popup>(path, path, &Object());
        popup.SetLocalPosition({0, 0, -10.f * Object().ChildCount()});
        return popup;
    }

    // "portrait" or "landscape".
    static const char* OrientationName(std::string_view asker);

    void OnActivated() override;
    void OnDeactivated() override { backKey.Renew(); }

private:
    Scope backKey;
};

/*
 * Instantiates the template named after a handler's type, and destroys an instance that lacks the
 * handler; both failures are logged.
 */
#include "ui/director/widget_factory.h"

#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

SceneObject* Widget::Instantiate(const std::type_info& handler) {
    // Keeps what follows the last dot, so "ui.LogoWidgetHandler" becomes "LogoWidget".
    const std::string name = Strings::Replace(Strings::Split(TypeName(handler), '.').back(), "Handler", "");
    if (const Template* found = Templates::Find("widgets/" + name)) return &found->Instantiate();
    Debugger::Error("Widget.Create : no template '{}' in the resources folder 'widgets'", name);
    return nullptr;
}

void Widget::Discard(SceneObject& widget, const std::type_info& handler) {
    Debugger::Error("Widget.Create Fail : " + TypeName(handler));
    widget.Destroy();
}

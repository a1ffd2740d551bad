#pragma once

#include <typeinfo>

#include "engine/scene/scene_object.h"

// Makes widgets from templates named after their handlers: LogoWidgetHandler comes from "widgets/LogoWidget".
class Widget {
public:
    // Null, with an error in the log, without such a template.
    template <class T>
    static T* Create() {
        SceneObject* widget = Instantiate(typeid(T));
        T* handler = widget ? widget->Get<T>() : nullptr;
        if (widget && !handler) Discard(*widget, typeid(T));
        return handler;
    }

private:
    static SceneObject* Instantiate(const std::type_info& handler);
    static void Discard(SceneObject& widget, const std::type_info& handler);
};

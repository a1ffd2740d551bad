/*
 * Wraps a pooled logo: Create takes and initialises it, Play starts its animation, Destroy gives
 * it back.
 */
#include "screens/main/logo_widget.h"

#include "screens/menu/list_entry.h"

LogoWidget& LogoWidget::Create(SceneObject& parent) {
    auto& logo = TakeFromPool<LogoWidget>("LogoWidget", parent, {});
    logo.Init();
    return logo;
}

void LogoWidget::Play() {
    animator->SetActive(true);
    animator->Play("play");
}

void LogoWidget::Destroy() { KSPool::Abandon(*this); }

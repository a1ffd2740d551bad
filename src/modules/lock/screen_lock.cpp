#include "modules/lock/screen_lock.h"

#include "modules/lock/indicator_with_message.h"
#include "platform/diagnostics/debugger.h"

void Core::ScreenLock::Lock(bool enableCurtain, std::string_view message) {
    IndicatorWithMessage::Show(enableCurtain, message);
    isLock = true;
}

void Core::ScreenLock::Unlock() {
    IndicatorWithMessage::Hide();
    isLock = false;
}

std::string Core::ScreenLock::Text() { return IndicatorWithMessage::Text(); }

void Core::ScreenLock::SetText(std::string text) { IndicatorWithMessage::SetText(std::move(text)); }

namespace {

IndicatorWithMessage& CountedIndicator() {
    static Handle<IndicatorWithMessage> indicator;
    if (!indicator) indicator = IndicatorWithMessage::Create();
    return *indicator;
}

}  // namespace

void ScreenMultiLock::Initialize() { CountedIndicator(); }

void ScreenMultiLock::Lock(bool enableCurtain, std::string_view message) {
    ++lockCount;
    CountedIndicator().ShowInternal(enableCurtain, message);
}

void ScreenMultiLock::Unlock() {
    if (lockCount == 0) return Debugger::Log("Cannot Unlock: check your Lock,Unlock pair");
    if (--lockCount == 0) CountedIndicator().HideInternal();
}

std::string ScreenMultiLock::Text() { return CountedIndicator().InternalText(); }

void ScreenMultiLock::SetText(std::string text) { CountedIndicator().SetInternalText(std::move(text)); }

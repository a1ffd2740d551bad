/*
 * Supplies a close result when a video's own report stays away after the game resumes. SetCallback
 * stores the callback and starts listening for pause changes; the resume stops the listening and
 * starts a timed wait, and Resolve then hands over the stored result. SetResolved cancels this by
 * clearing the callback. The state lives in one shared instance, so it covers one video at a time.
 */
#include "ads/units/video_closed_resolver.h"

#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

namespace {

using Resolver = AdManagerVideoClosedCallbackSafeResolver;

void Trace(std::string_view line) { Debugger::Log("{}.{}", Resolver::CLASS_NAME, line); }

}  // namespace

void Resolver::SetCallback(Video::CloseCallback callback, Video::Result result, float delay) {
    Resolver& self = Singleton<Resolver>::Instance();
    if (self.registered) return Trace("SetCallback already registered");
    Trace(fmt::format("SetCallback registered, delay:{0}f", delay));
    // From the resume until the wait ends, `registered` is already false but the callback is still
    // held. This catches a new request in that gap.
    Debugger::Assert(!self.cachedCallback,
                     fmt::format("{}.SetCallback _cachedCallback already registered", CLASS_NAME));
    self.cachedCallback = std::move(callback);
    self.result = result;
    self.delay = delay;
    self.Register();
}

void Resolver::SetResolved() {
    Resolver& self = Singleton<Resolver>::Instance();
    Trace("SetResolved");
    self.cachedCallback = nullptr;
    self.waiting.Renew();
    if (self.registered) self.UnRegister();
}

void Resolver::OnPauseChanged(bool paused) {
    Trace(fmt::format("OnPauseChanged {}", BoolText(paused)));
    if (paused) return;
    StartRoutine(waiting, Resolve());
    // One resume is enough; staying registered would start another wait at the next one.
    UnRegister();
}

void Resolver::Register() {
    Trace("Register");
    ApplicationEventHelper::AddListener(*this);
    registered = true;
}

void Resolver::UnRegister() {
    Trace("UnRegister");
    ApplicationEventHelper::RemoveListener(*this);
    registered = false;
}

Routine Resolver::Resolve() {
    Trace("Resolve wait");
    co_await Delay(delay);
    Trace("Resolve wait done");
    // Emptied before the call, so a callback that arms the resolver again finds the slot free.
    const auto callback = std::exchange(cachedCallback, nullptr);
    Debugger::Assert(
        !callback,
        fmt::format("{0}.Resolve _cachedCallback hasn't been called in {1} seconds after resume", CLASS_NAME, delay));
    CallIfSet(callback, result);
}

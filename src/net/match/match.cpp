/*
 * Passes the game's calls to the active implementation and its events to the public ones, so that
 * listeners can stay subscribed while implementations change. Queries do not go through the
 * implementation but read the Side of this device, so they also work without one.
 */
#include "net/match/match.h"

#include "net/match/match_impl_base.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

namespace Match {
namespace {

std::shared_ptr<MatchImplBase> impl;
Subscriptions forwarders;

// A copy, which outlasts a SetActive from within a callback.
std::shared_ptr<MatchImplBase> Active() {
    Debugger::Assert(impl != nullptr, "Match has no active implementation");
    return impl;
}

template <class Argument>
void Forward(Event<Argument>& from, Event<Argument>& to) {
    // Keeping the subscription in forwarders lets SetActive() cut off the old implementation.
    forwarders += from.Subscribe([&to](Argument argument) { to.Raise(argument); });
}

MatchImplBase::Side& Here() { return MatchImplBase::Side::OfThisDevice(); }

}  // namespace

void SetActive(std::shared_ptr<MatchImplBase> newImpl) {
    // Cleared before the new subscriptions are added; otherwise the replaced implementation could
    // still raise the public events.
    forwarders.Clear();
    impl = std::move(newImpl);
    Debugger::Log("Match.SetActive : {}", TypeName());
    if (!impl) return;
    Forward(impl->OnRecv, OnRecv);
    Forward(impl->OnFin, OnFin);
    Forward(impl->OnClose, OnClose);
}

std::string TypeName() { return impl ? ::TypeName(typeid(*impl)) : ""; }

bool IsOpen() { return Here().IsOpen(); }
User* Me() { return Here().me ? &*Here().me : nullptr; }
User* Opponent() { return Here().opponent ? &*Here().opponent : nullptr; }
bool IsMaster() { return Here().isMaster; }
void SetIsMaster(bool isMaster) { Here().isMaster = isMaster; }
void InitUser() { Here().InitUser(); }

void Open(int gameVariant, BoolCallback callback) {
    // Without an implementation the callback hears false, as in ReMatch(). Ready() does not call
    // its callback in that case.
    if (const auto active = Active()) return active->Open(gameVariant, std::move(callback));
    CallIfSet(callback, false);
}

void Ready(std::any userData, std::any pkt, ReadyCallback callback) {
    if (const auto active = Active()) active->Ready(std::move(userData), std::move(pkt), std::move(callback));
}

void Send(const std::any& msg) {
    const auto active = Active();
    if (!active) return;
    if (!IsOpen()) return Debugger::Log("Match.Send : no match is open");
    active->Send(msg);
    // Raised after the implementation has the message, and not for one refused above.
    OnSend.Raise(msg);
}

void Fin(const std::any& pkt) {
    if (const auto active = Active()) active->Fin(pkt);
}

void ReMatch(bool answer, BoolCallback callback) {
    if (const auto active = Active()) return active->ReMatch(answer, std::move(callback));
    CallIfSet(callback, false);
}

void Close(bool opponent) {
    if (const auto active = Active()) active->Close(opponent);
}

}  // namespace Match

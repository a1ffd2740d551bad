/*
 * Runs a match as a state machine, from NONE through OPEN, OPENED, READY, PLAY, FIN and REMATCH
 * back to OPENED. Both the game's calls and the opponent's packets move it. Either side may be
 * first, so ready messages and rematch answers are kept until the other half arrives. A subclass
 * does the transport in the Impl methods and reports back through OnOpenInternal() and
 * OnRecvInternal(). State and users lie in Side, and a callback is taken out of its member before
 * it is called.
 */
#include "net/match/match_impl_base.h"

#include "net/codecs/serializer.h"
#include "platform/diagnostics/debugger.h"
#include "platform/tasks/task_manager.h"
#include "platform/util/type_name.h"

using Match::RematchAnswer;
using STATE = MatchImplBase::STATE;

namespace {

std::string ToString(STATE state) {
    // Indexed by the state's number, so the names must keep the order of STATE.
    constexpr const char* kNames[] = {"NONE", "OPEN", "OPENED", "READY", "PLAY", "FIN", "REMATCH"};
    return kNames[static_cast<int>(state)];
}

// Runs in each constructor; registering the same name again just replaces the entry. Both devices
// need this name and field order to read each other's READY.
void RegisterReadyPacket() {
    using Packet = MatchImplBase::ReadyPacket;
    Serializer::Register("MatchImplBase.ReadyPacket", &Packet::userData, &Packet::message);
}

}  // namespace

std::string ToString(PACKET cmd) {
    constexpr const char* kNames[] = {"READY", "PLAY", "FIN", "REQFIN", "REMATCH"};
    const int number = static_cast<int>(cmd);
    // Packet numbers start at 1, so READY takes kNames[0]. A number outside the range, such as 9,
    // is given as "9".
    return cmd >= PACKET::READY && cmd <= PACKET::REMATCH ? kNames[number - 1] : std::to_string(number);
}

MatchImplBase::Side& MatchImplBase::Side::OfThisDevice() {
    static Side side;
    return side;
}

// Readies both users for another round but keeps their userData.
void MatchImplBase::Side::InitUser() {
    if (!Debugger::Assert(me.has_value(), "Match101.InitUser :: Me. is null") ||
        !Debugger::Assert(opponent.has_value(), "Match101.InitUser :: Opponent. is null"))
        return;
    me->ready = opponent->ready = false;
    me->rematchAnswer = opponent->rematchAnswer = RematchAnswer::None;
}

std::string MatchImplBase::ObjectToByteArray(PACKET cmd, const std::any& obj) {
    // PLAY with the int 5 gives 2, 2, 5 0 0 0: the command, the serializer's tag for int, then the
    // number with its lowest byte first.
    return static_cast<char>(cmd) + Serializer::ToBytes(obj);
}

std::any MatchImplBase::ByteArrayToObject(std::string_view bytes, size_t offset) {
    // substr() throws std::out_of_range for an offset past the end. Clamped, it yields empty
    // bytes, which FromBytes() reports as a CodecError.
    return Serializer::FromBytes(bytes.substr(std::min(offset, bytes.size())));
}

MatchImplBase::MatchImplBase(Side& side) : side(side) { RegisterReadyPacket(); }

void MatchImplBase::Open(int gameVariant, Match::BoolCallback callback) {
    AssertState({STATE::NONE}, "Match101.Open state:");
    Debugger::Assert(bool(callback), "Match101.Open callback is null");
    side.gameVariant = gameVariant;
    openCallback = std::move(callback);
    SetState(STATE::OPEN);
    // Comes last because an implementation may answer at once, and OnOpenInternal() needs the
    // state OPEN and the callback in place.
    OpenImpl(gameVariant);
}

void MatchImplBase::OnOpenInternal(bool success) {
    AssertState({STATE::OPEN}, "Match101.OnOpenInternal state: ");
    Debugger::Assert(bool(openCallback), "MatchImplBase.OnOpenInternal : openCallback is null");
    if (side.state != STATE::OPENED) SetState(success ? STATE::OPENED : STATE::NONE);
    // The member is emptied first, so the callback runs once and may itself store a new one by
    // opening again.
    CallIfSet(std::exchange(openCallback, {}), success);
}

void MatchImplBase::Ready(std::any userData, std::any pkt, Match::ReadyCallback callback) {
    if (!Debugger::Assert(side.IsOpen(), "Match101.Ready state:" + ToString(side.state)) || !HasUsers()) return;
    Debugger::Log("Match101.Ready called {}", ToString(side.state));
    // userData is copied into the packet here because it is moved into the user on the next line.
    SendInternal(PACKET::READY, ReadyPacket{userData, std::move(pkt)});
    side.me->userData = std::move(userData);
    side.me->ready = true;
    SetState(STATE::READY);
    readyCallback = std::move(callback);
    // If the opponent is not ready yet, OnReadyReceived() completes the start later.
    if (!side.opponent->ready) return;

    Debugger::Assert(bool(readyCallback), "Match101.Ready callback is null");
    Debugger::Assert(opponentReadyMessage.has_value(), "Match101.Ready opponentReadyMessage is null");
    SetState(STATE::PLAY);
    // Deferred so that the callback does not run inside the game's own call of Ready().
    TaskManager::DoNextFrame(WhileAlive(pending, [this] { AnnounceReady(); }));
}

void MatchImplBase::Fin(const std::any& pkt) {
    AssertState({STATE::PLAY}, "Match101.Fin state is not PLAY : ");
    if (!side.IsOpen()) return;
    Debugger::Log("Match101.Fin isMaster({}), pkt({})", BoolText(side.isMaster), TypeName(pkt.type()));
    // The master decides. Its FIN finishes both sides, while the other device sends REQFIN and
    // stays in PLAY until the master's FIN comes back with the same packet.
    SendInternal(side.isMaster ? PACKET::FIN : PACKET::REQFIN, pkt);
    if (side.isMaster) FinInternal(pkt);
}

void MatchImplBase::FinInternal(const std::any& msg) {
    AssertState({STATE::PLAY}, "Match101.FinInternal state is not PLAY : ");
    // Set before the event, so that a listener can call ReMatch() at once, which expects FIN.
    SetState(STATE::FIN);
    OnFin.Raise(msg);
}

void MatchImplBase::ReMatch(bool answer, Match::BoolCallback callback) {
    AssertState({STATE::FIN}, "Match101.ReMatch state is not FIN : ");
    if (!side.IsOpen() || !HasUsers()) return CallIfSet(callback, false);
    Debugger::Log("Match101.ReMatch , state {}", ToString(side.state));
    SetState(STATE::REMATCH);
    side.me->rematchAnswer = answer ? RematchAnswer::Yes : RematchAnswer::No;
    rematchCallback = std::move(callback);
    // Sent as an int because the serializer does not know a bare enumeration: Yes travels as 1, No
    // as 2.
    SendInternal(PACKET::REMATCH, static_cast<int>(side.me->rematchAnswer));
    // Settles at once if the opponent's answer came first; otherwise OnRematchReceived() does it.
    SettleRematch();
}

void MatchImplBase::Close(bool opponent) {
    Debugger::Log("Match101.Close called {}", ToString(side.state));
    // Setting NONE first makes a nested or repeated Close() return here, so OnClose is raised once
    // per match.
    if (std::exchange(side.state, STATE::NONE) == STATE::NONE) return;
    pending.Renew();
    // Waiting ready and rematch callbacks are dropped without a call, whereas a pending open
    // callback hears false below.
    readyCallback = {};
    rematchCallback = {};
    // First, so that a listener can open the next match without this one taking its room away.
    CloseImpl(opponent);
    CallIfSet(std::exchange(openCallback, {}), false);
    OnClose.Raise(opponent);
}

void MatchImplBase::OnRecvInternal(PACKET cmd, const std::any& msg) {
    Debugger::Log("Match101.OnRecvInternal : {}", ToString(cmd));
    // Packets can still arrive after Close() and must not move the state.
    if (!side.IsOpen()) return Debugger::Log("Match101.OnRecvInternal : no match is open");
    switch (cmd) {
        case PACKET::READY: return OnReadyReceived(msg);
        case PACKET::PLAY: return OnRecv.Raise(msg);
        case PACKET::FIN:
            Debugger::Assert(!side.isMaster, "OnRealTimeMessageReceived.PACKET.FIN sent to the master");
            return FinInternal(msg);
        case PACKET::REQFIN: return OnFinRequested(msg);
        case PACKET::REMATCH: return OnRematchReceived(msg);
    }
    // Reached by a number that names no command, since the command comes unchecked from the
    // received byte.
    Debugger::Assert(false, "Match101.OnReceive Unknown command : " + ToString(cmd));
}

void MatchImplBase::OnReadyReceived(const std::any& msg) {
    const auto* packet = std::any_cast<ReadyPacket>(&msg);
    if (!Debugger::Assert(packet, "OnRealTimeMessageReceived.packet is null:" + TypeName(msg.type())) ||
        !Debugger::Assert(side.me.has_value(), "OnRealTimeMessageReceived.PACKET.READY me null") ||
        !Debugger::Assert(side.opponent.has_value(), "OnRealTimeMessageReceived.PACKET.READY opponent null"))
        return;
    AssertState({STATE::OPENED, STATE::READY}, "OnRealTimeMessageReceived opened nor ready");
    side.opponent->ready = true;
    side.opponent->userData = packet->userData;
    // Kept because our own Ready() may come later and then hands this message to its callback.
    opponentReadyMessage = packet->message;
    if (!side.me->ready) return;

    Debugger::Assert(bool(readyCallback), "OnRealTimeMessageReceived.readycallback is null");
    SetState(STATE::PLAY);
    AnnounceReady();
}

void MatchImplBase::OnFinRequested(const std::any& msg) {
    Debugger::Assert(side.isMaster, "OnRealTimeMessageReceived.PACKET.REQFIN not sent to the master");
    // Fin() sends FIN back and finishes here. A request that crosses the master's own finish finds
    // FIN and is just logged.
    if (side.state == STATE::PLAY) return Fin(msg);
    Console::Warning("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated" + ToString(side.state));
}

void MatchImplBase::OnRematchReceived(const std::any& msg) {
    AssertState({STATE::FIN, STATE::REMATCH}, "OnRealTimeMessageReceived.PACKET.REMATCH state:");
    // A payload that is no int counts as 0, which is None and is refused below, just as 3 would
    // be.
    const int number = msg.type() == typeid(int) ? std::any_cast<int>(msg) : 0;
    const auto answer = static_cast<RematchAnswer>(number);
    if (!Debugger::Assert(
            answer == RematchAnswer::Yes || answer == RematchAnswer::No,
            fmt::format("MatchImplBase.OnRecv[Packet.REMATCH] Recieve message must 1 or 2,msg is{}", number)) ||
        !HasUsers())
        return;
    side.opponent->rematchAnswer = answer;
    // While our own answer is still None this changes nothing, and ReMatch() settles later.
    SettleRematch();
}

void MatchImplBase::AnnounceReady() {
    CallIfSet(std::exchange(readyCallback, {}), *side.opponent, opponentReadyMessage);
}

void MatchImplBase::SettleRematch() {
    // Copied because InitUser() resets both answers before the callback is told the result.
    const RematchAnswer mine = side.me->rematchAnswer, theirs = side.opponent->rematchAnswer;
    if (mine == RematchAnswer::None || theirs == RematchAnswer::None) return;
    // A refusal leads here too: Yes and No give OPENED and false, and the match stays open until
    // Close().
    SetState(STATE::OPENED);
    side.InitUser();
    CallIfSet(std::exchange(rematchCallback, {}), mine == RematchAnswer::Yes && theirs == RematchAnswer::Yes);
}

void MatchImplBase::SendInternal(PACKET cmd, const std::any& msg) {
    Debugger::Log("Match101.Send : cmd({}), msg type{}", static_cast<int>(cmd), TypeName(msg.type()));
    SendInternalImpl(cmd, msg);
}

void MatchImplBase::SetState(STATE state) {
    Console::Info("Match101.Set state called : " + ToString(side.state) + "->" + ToString(state));
    side.state = state;
}

void MatchImplBase::AssertState(std::initializer_list<STATE> allowed, std::string_view message) const {
    Debugger::Assert(std::ranges::count(allowed, side.state) > 0, std::string(message) + ToString(side.state));
}

bool MatchImplBase::HasUsers() const { return Debugger::Assert(side.me && side.opponent, "Match101 has no users"); }

// These defaults fail the assertion, so a subclass must override each Impl method that it lets be
// reached.
void MatchImplBase::OpenImpl(int) { Debugger::Assert(false, "MatchImplBase.OpenImpl called"); }
void MatchImplBase::CloseImpl(bool) { Debugger::Assert(false, "MatchImplBase.CloseImpl called"); }

void MatchImplBase::SendInternalImpl(PACKET, const std::any&) {
    Debugger::Assert(false, "MatchImplBase.SendInternalImpl called");
}

/*
 * Carries a match over a room of the real-time client and turns the room's callbacks into steps of
 * the base class. Connecting the room assigns master and opponent and then reports the match open;
 * a departure closes it. A packet is one command byte followed by the serialized payload, and it
 * counts only if it comes from the recorded opponent.
 */
#include "net/match/match_game_service.h"

#include "net/codecs/crypto.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

void MatchGameService101::OpenImpl(int gameVariant) {
    // Forgets the last opponent, so that packets still arriving from that room are dropped.
    opponentId.reset();
    if (client.IsRoomConnected()) client.LeaveRoom();
    client.CreateQuickGame(1, 1, gameVariant, *this);
}

void MatchGameService101::CloseImpl(bool) {
    opponentId.reset();
    client.LeaveRoom();
}

void MatchGameService101::SendInternalImpl(PACKET cmd, const std::any& msg) {
    client.SendMessageToAll(true, ObjectToByteArray(cmd, msg));
}

void MatchGameService101::OnAuthenticated(bool success) {
    Debugger::Log("MatchGameService101.OnAuthenticated {}", BoolText(success));
    AssertState({STATE::OPEN}, "MatchGameService101.OnAuthenticated state:");
    // The state is still OPEN, so the room is requested again with the variant kept by Open().
    success ? OpenImpl(side.gameVariant) : OnOpenInternal(false);
}

void MatchGameService101::OnRoomSetupProgress(float percent) {
    Debugger::Log("MatchGameService101.OnRoomSetupProgress {}", percent);
}

void MatchGameService101::OnRoomConnected(bool success) {
    Debugger::Log("MatchGameService101.OnRoomConnected {}", BoolText(success));
    // The match may have been closed while the room was connecting.
    if (side.state != STATE::OPEN) return;
    // Seats come first, because the open callback may already ask for the users or for IsMaster().
    if (success) TakeSeats();
    OnOpenInternal(success);
}

void MatchGameService101::TakeSeats() {
    MakeUsers();
    const auto ids = client.ConnectedParticipants();
    const std::string self = client.SelfId();
    if (!Debugger::Assert(ids.size() == 2, "MatchGameService101.OnRoomConnected needs 2 participants") ||
        !Debugger::Assert(self == ids[0] || self == ids[1],
                          fmt::format("MatchGameService101.OnRoomConnected {} is not {} or {}", self, ids[0], ids[1])))
        return;
    // With the ids "a" and "b", the device "b" is not master and its opponent is "a". Both devices
    // must get the ids in the same order, or they would disagree on the master.
    side.isMaster = self == ids[0];
    opponentId = ids[side.isMaster ? 1 : 0];
}

void MatchGameService101::OnLeftRoom() {
    Debugger::Log("MatchGameService101.OnLeftRoom");
    // Close() sets NONE before it leaves the room, so a departure of our own making does not close
    // again.
    if (side.state != STATE::NONE) Close(false);
}

void MatchGameService101::OnParticipantLeft(const std::string& participantId) {
    Debugger::Log("MatchGameService101.OnParticipantLeft {}", participantId);
    Close(true);
}

void MatchGameService101::OnPeersConnected(const std::vector<std::string>& participantIds) {
    Debugger::Log("MatchGameService101.OnPeersConnected {}", fmt::join(participantIds, ","));
}

void MatchGameService101::OnPeersDisconnected(const std::vector<std::string>& participantIds) {
    Debugger::Log("MatchGameService101.OnPeersDisconnected {}", fmt::join(participantIds, ","));
    // If OnParticipantLeft() reports the same departure, the second Close() finds NONE and
    // returns.
    Close(true);
}

void MatchGameService101::OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                                    const std::string& data) {
    Debugger::Log("MatchGameService101.OnRealTimeMessageReceived {} {} {}", BoolText(isReliable), senderId,
                  data.size());
    // An empty opponentId differs from any sender, so nothing is accepted before the seats are
    // taken.
    if (senderId != opponentId) return Debugger::Warning("MatchGameService101 dropped a packet of {}", senderId);

    std::any payload;
    try {
        payload = ByteArrayToObject(data, 1);
    } catch (const CodecError& error) {
        return Debugger::Warning("MatchGameService101 dropped a packet: {}", error.what());
    }
    // The byte at 0 exists: data of no or one byte leaves nothing to decode and has already
    // thrown. An unknown command is left to OnRecvInternal().
    OnRecvInternal(static_cast<PACKET>(data[0]), payload);
}

void InitializeGameService::BeforeSceneLoad() {
    Profile::OnCompleteSetUserLv.Subscribe(Owner::App(), [] { SetDebugLogEnabled(Profile::IsLogLocal()); });
}

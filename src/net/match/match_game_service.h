#pragma once

#include "device/real_time_client.h"
#include "net/match/match_impl_base.h"

// A match in a room of the games services. The room's first participant is the master.
class MatchGameService101 final : public MatchImplBase, public device::RoomListener {
public:
    explicit MatchGameService101(device::RealTimeClient& client = device::RealTimeClient::Get(),
                                 Side& side = Side::OfThisDevice())
        : MatchImplBase(side), client(client) {}

    // For a game that signs the player in while the match is opening.
    void OnAuthenticated(bool success);

    void OnRoomSetupProgress(float percent) override;
    void OnRoomConnected(bool success) override;
    void OnLeftRoom() override;
    void OnParticipantLeft(const std::string& participantId) override;
    void OnPeersConnected(const std::vector<std::string>& participantIds) override;
    void OnPeersDisconnected(const std::vector<std::string>& participantIds) override;
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const std::string& data) override;

private:
    void OpenImpl(int gameVariant) override;
    void CloseImpl(bool opponent) override;
    void SendInternalImpl(PACKET cmd, const std::any& msg) override;

    void TakeSeats();

    device::RealTimeClient& client;
    // Whose packets count.
    std::optional<std::string> opponentId;
};

// The games services' start-up.
namespace InitializeGameService {
// Start-up hook: passes the user level's local-log switch on.
void BeforeSceneLoad();
// The plug-in has no log to switch.
inline void SetDebugLogEnabled(bool) {}
}  // namespace InitializeGameService

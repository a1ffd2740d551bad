#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace device {

// Hears what happens in a room, on later frames and in order, for as long as it lives.
class RoomListener : public Tracked {
public:
    virtual ~RoomListener() = default;

    virtual void OnRoomSetupProgress(float percent) = 0;
    virtual void OnRoomConnected(bool success) = 0;
    virtual void OnLeftRoom() = 0;
    // Before the room was connected.
    virtual void OnParticipantLeft(const std::string& participantId) = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& participantIds) = 0;
    virtual void OnPeersDisconnected(const std::vector<std::string>& participantIds) = 0;
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const std::string& data) = 0;
};

// The real-time rooms of the games services. The desktop's rooms bring together the players of this process.
// Scripted call: "rooms.quickGame" (fail).
class RealTimeClient {
public:
    // This device's player.
    static RealTimeClient& Get();
    // Another player, as if on another device.
    static std::unique_ptr<RealTimeClient> NewPlayer();
    virtual ~RealTimeClient() = default;

    // Waits for others who ask for the same game. Nothing more is heard of an earlier room.
    virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant, RoomListener& listener) = 0;
    virtual bool IsRoomConnected() const = 0;
    virtual std::string SelfId() const = 0;
    // This player too, and in the same order for all.
    virtual std::vector<std::string> ConnectedParticipants() const = 0;
    // To all the others.
    virtual void SendMessageToAll(bool reliable, const std::string& data) = 0;
    virtual void LeaveRoom() = 0;
};

}  // namespace device

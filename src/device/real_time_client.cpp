/*
 * Brings players of this process together in rooms and carries their messages. A quick game puts
 * the player into a waiting room for the same game, or into a new one, and the arrival that
 * completes it connects it for everybody there. Players share ownership of their room, while the
 * room points back at them without owning them, so a player takes itself out before it is gone.
 * News goes to listeners through one deferred call, so that no listener runs inside the action
 * that caused it.
 */
#include "device/real_time_client.h"

#include <algorithm>
#include <utility>

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"

namespace device {
namespace {

class DesktopPlayer;

struct Game {
    // Requests meet only when all three numbers agree: {1, 3, 0} and {1, 2, 0} wait in separate
    // rooms.
    bool operator==(const Game&) const = default;

    int minOpponents, maxOpponents, variant;
};

// It connects as soon as it has enough players.
struct Room {
    // The player who asked counts too: with minOpponents 1 the room is ready at two players.
    bool IsConnectable() const { return std::ssize(players) > game.minOpponents; }

    Game game;
    std::vector<DesktopPlayer*> players;
    // Stays set when players leave afterwards, and keeps newcomers out.
    bool isConnected = false;
};

// Weak, so that a room ends with the last player who holds it.
std::vector<std::weak_ptr<Room>> rooms;
int playerCount = 0;

std::shared_ptr<Room> WaitingRoomFor(Game game) {
    // Expiry is tested first, so that lock() is not null when isConnected is read.
    std::erase_if(rooms, [](const auto& room) { return room.expired() || room.lock()->isConnected; });
    for (const auto& room : rooms)
        if (room.lock()->game == game) return room.lock();
    auto room = std::make_shared<Room>(Room{game});
    rooms.push_back(room);
    return room;
}

class DesktopPlayer final : public RealTimeClient {
public:
    ~DesktopPlayer() override { Depart(); }

    void CreateQuickGame(int minOpponents, int maxOpponents, int variant, RoomListener& newListener) override {
        Journal::Record("rooms.quickGame",
                        {std::to_string(minOpponents), std::to_string(maxOpponents), std::to_string(variant)});
        Depart();
        // Cancels news still on its way from an earlier room.
        untold.Renew();
        listener = newListener;
        if (Script::Outcome("rooms.quickGame") == "fail") return Tell(&RoomListener::OnRoomConnected, false);

        room = WaitingRoomFor({minOpponents, maxOpponents, variant});
        room->players.push_back(this);
        // Set before anybody is told, because TellOfArrival() reads it.
        room->isConnected = room->IsConnectable();
        for (DesktopPlayer* player : room->players) player->TellOfArrival();
    }

    bool IsRoomConnected() const override { return room && room->isConnected; }
    std::string SelfId() const override { return id; }

    std::vector<std::string> ConnectedParticipants() const override {
        std::vector<std::string> ids;
        if (IsRoomConnected())
            for (const DesktopPlayer* player : room->players) ids.push_back(player->id);
        return ids;
    }

    void SendMessageToAll(bool reliable, const std::string& data) override {
        Journal::Record("rooms.sendMessageToAll", {std::to_string(data.size())});
        if (!IsRoomConnected()) return;
        for (DesktopPlayer* player : room->players)
            if (player != this) player->Tell(&RoomListener::OnRealTimeMessageReceived, reliable, id, data);
    }

    void LeaveRoom() override {
        Journal::Record("rooms.leave");
        // Queued while the room is still known. The scope is not renewed here, so this news
        // survives the departure.
        if (room) Tell(&RoomListener::OnLeftRoom);
        Depart();
    }

private:
    // Binds the present listener and copies of the arguments, since the call runs after this one
    // has returned. A listener that has died by then is passed over.
    template <class News, class... Arguments>
    void Tell(News news, Arguments... arguments) {
        AnswerLater(WhileAlive(untold, [=, listener = listener] {
            if (listener) std::invoke(news, *listener, arguments...);
        }));
    }

    void TellOfArrival() {
        // With minOpponents 3, the second arrival reports 100 * 2 / 4 = 50 percent.
        Tell(&RoomListener::OnRoomSetupProgress, 100.f * room->players.size() / (room->game.minOpponents + 1));
        if (!room->isConnected) return;
        auto peers = ConnectedParticipants();
        std::erase(peers, id);
        Tell(&RoomListener::OnPeersConnected, peers);
        Tell(&RoomListener::OnRoomConnected, true);
    }

    void Depart() {
        // The room is cleared first, so a second departure does nothing, and `left` keeps it alive
        // for the loop.
        const auto left = std::exchange(room, nullptr);
        if (!left) return;
        std::erase(left->players, this);
        for (DesktopPlayer* player : left->players) {
            if (left->isConnected)
                player->Tell(&RoomListener::OnPeersDisconnected, std::vector{id});
            else
                player->Tell(&RoomListener::OnParticipantLeft, id);
        }
    }

    const std::string id = "player-" + std::to_string(++playerCount);
    std::shared_ptr<Room> room;
    Handle<RoomListener> listener;
    Scope untold;
};

}  // namespace

RealTimeClient& RealTimeClient::Get() {
    // Never destroyed: at exit there is nobody left to tell of its leaving.
    static DesktopPlayer* const player = new DesktopPlayer;
    return *player;
}

std::unique_ptr<RealTimeClient> RealTimeClient::NewPlayer() { return std::make_unique<DesktopPlayer>(); }

}  // namespace device

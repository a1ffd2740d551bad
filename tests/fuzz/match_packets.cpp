// A match's packets from the other player: whatever arrives, the match stays in one of its states, packets of anyone
// else change nothing, and what this device sends reads back as it was sent.

#include <unistd.h>

#include "engine/loop/engine.h"
#include "fuzz/fuzz_target.h"
#include "net/codecs/serializer.h"
#include "net/match/match_game_service.h"

namespace {

using namespace std::string_literals;
using STATE = MatchImplBase::STATE;

// A room of two, in which this device is "me".
class Room final : public device::RealTimeClient {
public:
    // Keeps the listener and leaves the room unconnected, so the match hears of a connection only
    // when Connect() is called. The sizes and variant of the requested game are ignored.
    void CreateQuickGame(int, int, int, device::RoomListener& joined) override {
        listener = &joined;
        isConnected = false;
    }
    bool IsRoomConnected() const override { return isConnected; }
    std::string SelfId() const override { return "me"; }
    // The same two ids come in either order, chosen by isFirst, so that inputs can run the match
    // with this device listed first or second.
    std::vector<std::string> ConnectedParticipants() const override {
        return isFirst ? std::vector<std::string>{"me", "them"} : std::vector<std::string>{"them", "me"};
    }
    void SendMessageToAll(bool, const std::string& data) override { sent.push_back(data); }
    void LeaveRoom() override { isConnected = false; }

    void Connect() {
        // The flag is set before the listener is told, so a listener that asks IsRoomConnected()
        // from inside the callback already gets true.
        isConnected = true;
        if (listener) listener->OnRoomConnected(true);
    }

    device::RoomListener* listener = nullptr;
    bool isConnected = false;
    bool isFirst = true;
    // Whole packets in the order they were sent, with the kind in byte 0. The room outlives the
    // match, so they can be checked once it is gone.
    std::vector<std::string> sent;
};

// Ready and finishing go on in later frames.
Engine& TheEngine() {
    // Built at the first call and never deleted, so every input in the process runs on the same
    // engine and data folder. What one input leaves in the engine is still there for the next.
    static Engine* const engine = [] {
        // mkdtemp writes the name it picked over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char folder[] = "/tmp/glyphwood-fuzz-XXXXXX";
        fuzz::Check(mkdtemp(folder) != nullptr, "A data folder can be made");
        return new Engine({.dataFolder = folder, .isHeadless = true, .seed = 1});
    }();
    return *engine;
}

// A packet read and written again reads and writes the same from then on.
void ChecksSettled(std::string_view packet) {
    std::any object;
    try {
        // Reading starts at offset 1 because byte 0 holds the kind. A packet that cannot be read
        // is a valid outcome here and ends the check.
        object = MatchImplBase::ByteArrayToObject(packet, 1);
    } catch (const CodecError&) {
        return;
    }
    const std::string written = MatchImplBase::ObjectToByteArray(static_cast<PACKET>(packet[0]), object);
    // This second read stands outside the try, so a CodecError over bytes just written here is not
    // swallowed. The comparison is between the two written forms; the incoming bytes may spell the
    // same object differently.
    const std::string again =
        MatchImplBase::ObjectToByteArray(static_cast<PACKET>(packet[0]), MatchImplBase::ByteArrayToObject(written, 1));
    fuzz::Check(again == written, "A packet written again is written the same");
}

// A step's value is its byte in the input, taken modulo kCount. Reordering or adding steps changes
// what existing inputs do, and kCount has to stay last.
enum Step { kPacket, kStranger, kReady, kSend, kFin, kRematch, kRefuse, kFrames, kClose, kCount };

// Writes the layout that LLVMFuzzerTestOneInput reads: a first byte whose low bit puts this device
// first, then a byte for each step, and for the two packet steps a length byte and the packet.
// {kPacket, "ab"} becomes 01 00 02 61 62. With one byte of length, a packet here may have at most
// 255 bytes.
std::string Steps(std::initializer_list<std::pair<Step, std::string>> steps) {
    std::string input = "\1";
    for (const auto& [step, packet] : steps) {
        input += static_cast<char>(step);
        if (step == kPacket || step == kStranger) input += static_cast<char>(packet.size()) + packet;
    }
    return input;
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    const auto packet = [](PACKET cmd, const std::any& object) {
        return MatchImplBase::ObjectToByteArray(cmd, object);
    };
    // A match registers its packets with the serializer.
    Room room;
    MatchImplBase::Side side;
    const MatchGameService101 registers(room, side);
    // The list holds an int, a double, an int64_t, a bool, a float and an empty value, so the seed
    // takes the serializer through each of these types.
    const MatchImplBase::ReadyPacket ready{"Ash"s, Serializer::List{1, 2.5, int64_t{7}, true, 0.5f, std::any()}};
    // The seeds put the other player's READY on either side of this device's own Ready(). The
    // first goes on through play, finish and an accepted rematch, the second through a refusal and
    // a close.
    return {Steps({{kPacket, packet(PACKET::READY, ready)},
                   {kReady, {}},
                   {kFrames, {}},
                   {kPacket, packet(PACKET::PLAY, "bark"s)},
                   {kSend, {}},
                   {kPacket, packet(PACKET::REQFIN, "done"s)},
                   {kFrames, {}},
                   {kPacket, packet(PACKET::REMATCH, 1)},
                   {kRematch, {}},
                   {kStranger, packet(PACKET::PLAY, "moss"s)}}),
            Steps({{kReady, {}},
                   {kPacket, packet(PACKET::READY, ready)},
                   {kPacket, packet(PACKET::FIN, 3)},
                   {kRefuse, {}},
                   {kPacket, packet(PACKET::REMATCH, 2)},
                   {kClose, {}}})};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine& engine = TheEngine();
    Room room;
    MatchImplBase::Side side;
    // Counts the calls of the three events below, so that a packet which fires one is noticed even
    // if the state stays the same.
    int heard = 0;
    {
        // The match lives in an inner block so that it is destroyed before the last engine.Step(),
        // while room and side survive it. The subscriptions' scope is declared after the match and
        // so ends before it.
        MatchGameService101 match(room, side);
        const Scope listening;
        match.OnRecv.Subscribe(listening, [&](const std::any&) { ++heard; });
        match.OnFin.Subscribe(listening, [&](const std::any&) { ++heard; });
        match.OnClose.Subscribe(listening, [&](bool) { ++heard; });

        std::string_view rest = fuzz::Text(data, size);
        // An empty input counts as first and skips the loop, which leaves a match that is closed
        // without having been opened.
        room.isFirst = rest.empty() || (rest[0] & 1);
        if (!rest.empty()) rest.remove_prefix(1);
        while (!rest.empty()) {
            // The cast to uint8_t comes first because a plain char may be negative and would give
            // a negative remainder. Byte 0xFF is 255, and 255 % 9 = 3 makes it kSend.
            const auto step = static_cast<Step>(static_cast<uint8_t>(rest[0]) % kCount);
            rest.remove_prefix(1);
            // Opens the match before the first step and again whenever a step has brought it back
            // to NONE. The packet steps use room.listener unchecked, so Open() must have handed a
            // listener over by then.
            if (side.state == STATE::NONE) {
                match.Open(3, [](bool) {});
                room.Connect();
            }
            std::string packet;
            if (step == kPacket || step == kStranger) {
                // The length is cut to the bytes that follow it: a length byte of 200 with 5 bytes
                // left gives 5. The test for an empty rest keeps size() - 1 from wrapping round.
                const size_t length =
                    rest.empty() ? 0 : std::min<size_t>(static_cast<uint8_t>(rest[0]), rest.size() - 1);
                packet = rest.substr(rest.empty() ? 0 : 1, length);
                rest.remove_prefix(std::min(rest.size(), length + 1));
            }
            switch (step) {
                case kPacket:
                    ChecksSettled(packet);
                    room.listener->OnRealTimeMessageReceived(true, "them", packet);
                    break;
                case kStranger: {
                    // State and count are taken just before the delivery, so that the effects of
                    // earlier steps are not put down to the stranger.
                    const STATE state = side.state;
                    const int before = heard;
                    room.listener->OnRealTimeMessageReceived(true, "someone", packet);
                    fuzz::Check(side.state == state && heard == before, "A stranger's packet changes nothing");
                    break;
                }
                case kReady: match.Ready("Fern"s, "hello"s, [](const Match::User&, const std::any&) {}); break;
                case kSend: match.Send("moss"s); break;
                case kFin: match.Fin("done"s); break;
                case kRematch: match.ReMatch(true, [](bool) {}); break;
                case kRefuse: match.ReMatch(false, [](bool) {}); break;
                case kFrames:
                    engine.Step();
                    engine.Step();
                    break;
                case kClose: match.Close(false); break;
                case kCount: break;
            }
            fuzz::Check(side.state >= STATE::NONE && side.state <= STATE::REMATCH, "The match is in one of its states");
        }
        match.Close(false);
    }
    // What was put off dies with the match.
    engine.Step();

    for (const std::string& sent : room.sent) {
        // The range check relies on the packet kinds being numbered without gaps from READY to
        // REMATCH.
        fuzz::Check(!sent.empty() && sent[0] >= static_cast<char>(PACKET::READY) &&
                        sent[0] <= static_cast<char>(PACKET::REMATCH),
                    "A sent packet names its kind");
        ChecksSettled(sent);
        std::string written;
        try {
            // Stricter than for incoming packets: a sent packet has to come back byte for byte. It
            // is read once more because ChecksSettled lets a CodecError pass, which is a failure
            // here.
            written = MatchImplBase::ObjectToByteArray(static_cast<PACKET>(sent[0]),
                                                       MatchImplBase::ByteArrayToObject(sent, 1));
        } catch (const CodecError& error) {
            fuzz::Fail(std::string("A sent packet reads back: ") + error.what());
        }
        fuzz::Check(written == sent, "A sent packet reads back as it was sent");
    }
    return 0;
}

#pragma once

#include <optional>

#include "net/match/match.h"

// A packet's first byte; the serialized payload follows.
enum class PACKET : uint8_t { READY = 1, PLAY, FIN, REQFIN, REMATCH };

std::string ToString(PACKET cmd);

// The state machine and the packets of a match; a derived class carries the packets. A step taken in the wrong state is
// reported through an assert and goes on, unless there is no match to take it in.
class MatchImplBase {
public:
    enum class STATE { NONE, OPEN, OPENED, READY, PLAY, FIN, REMATCH };

    struct ReadyPacket {
        std::any userData;
        std::any message;
    };

    // One device's view of the match, shared by all its implementations.
    struct Side {
        static Side& OfThisDevice();

        bool IsOpen() const { return state > STATE::OPEN; }
        void InitUser();

        STATE state = STATE::NONE;
        std::optional<Match::User> me, opponent;
        bool isMaster = false;
        int gameVariant = 0;
    };

    static std::string ObjectToByteArray(PACKET cmd, const std::any& obj);
    // Throws CodecError.
    static std::any ByteArrayToObject(std::string_view bytes, size_t offset);

    explicit MatchImplBase(Side& side = Side::OfThisDevice());
    MatchImplBase(const MatchImplBase&) = delete;
    virtual ~MatchImplBase() = default;

    void Open(int gameVariant, Match::BoolCallback callback);
    void Ready(std::any userData, std::any pkt, Match::ReadyCallback callback);
    void Send(const std::any& msg) { SendInternal(PACKET::PLAY, msg); }
    void Fin(const std::any& pkt);
    void ReMatch(bool answer, Match::BoolCallback callback);
    void Close(bool opponent);

    Event<const std::any&> OnRecv;
    Event<const std::any&> OnFin;
    Event<bool> OnClose;

protected:
    // Ends with OnOpenInternal, which calls the game back.
    virtual void OpenImpl(int gameVariant);
    virtual void CloseImpl(bool opponent);
    virtual void SendInternalImpl(PACKET cmd, const std::any& msg);

    void MakeUsers() { side.me = side.opponent = Match::User(); }
    void OnOpenInternal(bool success);
    void OnRecvInternal(PACKET cmd, const std::any& msg);
    // Asserts that the state is one of those; the message ends with the state's name.
    void AssertState(std::initializer_list<STATE> allowed, std::string_view message) const;

    Side& side;
    // Owns what is put off until later. Closing calls it all off.
    Scope pending;

private:
    void SetState(STATE state);
    bool HasUsers() const;
    void SendInternal(PACKET cmd, const std::any& msg);
    void FinInternal(const std::any& msg);
    void OnReadyReceived(const std::any& msg);
    void OnFinRequested(const std::any& msg);
    void OnRematchReceived(const std::any& msg);
    void AnnounceReady();
    void SettleRematch();

    std::any opponentReadyMessage;
    Match::BoolCallback openCallback;
    Match::ReadyCallback readyCallback;
    Match::BoolCallback rematchCallback;
};

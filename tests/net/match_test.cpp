/*
 * Plays matches between two sides in one process and compares what each of them is told. The host
 * goes through the static Match facade, while the guest is a service object with its own client
 * and state. Packets travel as frames run, so a test acts, lets frames pass and then reads both
 * diaries. The last test uses the editor's match, which has no second player.
 */
#include "device/base/script.h"
#include "net/match/match_editor.h"
#include "net/match/match_game_service.h"
#include "net/net_support.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Writes down what a match tells its game. Every object that these tests send is a text.
struct Diary : Tracked {
    void Follow(Event<const std::any&>& received, Event<const std::any&>& finished, Event<bool>& closed) {
        received.Subscribe(*this, [this](const std::any& msg) { lines.push_back("recv " + Text(msg)); });
        finished.Subscribe(*this, [this](const std::any& msg) { lines.push_back("fin " + Text(msg)); });
        closed.Subscribe(*this, Answer("closed by opponent"));
    }

    Match::BoolCallback Answer(std::string question) {
        return [=, this](bool yes) { lines.push_back(question + (yes ? " yes" : " no")); };
    }

    Match::ReadyCallback Ready() {
        return [this](const Match::User& opponent, const std::any& message) {
            lines.push_back("ready " + Text(opponent.userData) + ' ' + Text(message));
        };
    }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    // Throws bad_any_cast for anything but a std::string, so an object of another type that
    // slipped through would not go unnoticed.
    static std::string Text(const std::any& object) { return std::any_cast<std::string>(object); }

    std::vector<std::string> lines;
};

// This device plays through the facade, and a guest as if from another.
struct TwoPlayers : testing::Test {
    TwoPlayers() {
        Match::SetActive(host);
        here.Follow(Match::OnRecv, Match::OnFin, Match::OnClose);
        there.Follow(guest.OnRecv, guest.OnFin, guest.OnClose);
    }

    // Both sides must ask for the same number, here 3, to be put together; neither is told yes
    // before the other has joined.
    void Open() {
        Match::Open(3, here.Answer("open"));
        guest.Open(3, there.Answer("open"));
        BothHear("open yes");
    }

    // The guest is ready first. With 0 frames between them both packets cross; with 5 the guest's
    // arrives before the host is ready. Either way a side hears the other's data, not its own.
    void GetReady(int framesApart) {
        guest.Ready("Ash"s, "hi"s, there.Ready());
        test::RunFrames(framesApart);
        Match::Ready("Fern"s, "hello"s, here.Ready());
        Hear({"ready Ash hi"}, {"ready Fern hello"});
    }

    // Taking the lines empties the diaries, so a call has to name everything heard since the last
    // one, and empty lists mean silence.
    void Hear(const std::vector<std::string>& mine, const std::vector<std::string>& theirs) {
        test::RunFrames(5);
        EXPECT_EQ(here.Take(), mine);
        EXPECT_EQ(there.Take(), theirs);
    }
    void BothHear(const std::string& line) { Hear({line}, {line}); }

    std::shared_ptr<MatchGameService101> host = std::make_shared<MatchGameService101>();
    std::unique_ptr<device::RealTimeClient> guestClient = device::RealTimeClient::NewPlayer();
    MatchImplBase::Side guestSide;
    // Keeps references to the client and the side, which therefore have to be declared before it.
    MatchGameService101 guest{*guestClient, guestSide};
    Diary here, there;
};

TEST_F(TwoPlayers, OpenPlayFinishAndRematch) {
    Open();
    EXPECT_TRUE(Match::IsMaster() && !guestSide.isMaster);
    // The second round runs on the same match after an agreed rematch, which shows that the ready
    // and finish states were reset.
    for (const bool wantsAnother : {true, false}) {
        GetReady(wantsAnother ? 0 : 5);
        Match::Send("moss"s);
        guest.Send("bark"s);
        Hear({"recv bark"}, {"recv moss"});

        guest.Fin("done"s);
        guest.Fin("done again"s);
        // Not even the sender hears of the finish at once. After some frames both get the first
        // message, and the repeated one is dropped with a log line, one per round.
        EXPECT_THAT(there.lines, ElementsAre());
        BothHear("fin done");

        guest.ReMatch(wantsAnother, there.Answer("rematch"));
        // One answer alone settles nothing. When the host agrees as well, both hear the joint
        // result, which is no if either side refused.
        Hear({}, {});
        Match::ReMatch(true, here.Answer("rematch"));
        BothHear(wantsAnother ? "rematch yes" : "rematch no");
    }
    guest.Close(false);
    // The flag tells who closed: yes for the side that was left, no for the one that left.
    Hear({"closed by opponent yes"}, {"closed by opponent no"});
    Match::OnSend.Subscribe(here, [](const std::any&) { ADD_FAILURE() << "sent without a match"; });
    Match::Send("too late"s);
    EXPECT_EQ(test::Logged("packet.reqfin dupplicated"), 2);
    EXPECT_EQ(test::Logged("[ASSERT]"), 0);
}

TEST_F(TwoPlayers, BadPacketsAndStrangersAreDropped) {
    Open();
    const auto packet = MatchImplBase::ObjectToByteArray;
    // Handed straight to the host under an unknown sender's name; a well-formed packet is not
    // enough.
    host->OnRealTimeMessageReceived(true, "stranger", packet(PACKET::PLAY, "cheat"s));
    // Empty, cut and garbled bytes, an unknown kind 9, and payloads of the wrong type or outside
    // the known answers. None may change the opponent's state or stop the match from getting ready
    // afterwards.
    for (const std::string& bytes : {""s, "\2"s, "\2garbage"s, packet(PACKET::READY, 5), packet(PACKET{9}, 1),
                                     packet(PACKET::REMATCH, "yes"s), packet(PACKET::REMATCH, 3)})
        guestClient->SendMessageToAll(true, bytes);
    Hear({}, {});
    EXPECT_FALSE(Match::Opponent()->ready);
    EXPECT_EQ(Match::Opponent()->rematchAnswer, Match::RematchAnswer::None);
    GetReady(0);
}

TEST_F(TwoPlayers, AFailedOrAbandonedOpeningLeavesTheWayFree) {
    device::Script::Once("rooms.quickGame", "fail");
    Match::Open(3, here.Answer("open"));
    Hear({"open no"}, {});

    Match::Open(3, here.Answer("open"));
    // 3 and 4 do not match, so both sides go on waiting and hear nothing.
    guest.Open(4, there.Answer("open"));
    Hear({}, {});
    Match::Close(false);
    guest.Close(false);
    // Closing while still waiting first answers the pending opening with no and then reports the
    // close.
    EXPECT_THAT(here.Take(), ElementsAre("open no", "closed by opponent no"));
    // Drops the guest's lines, since the check inside Open expects nothing but its own.
    there.Take();
    Open();
    EXPECT_TRUE(Match::IsOpen());
}

TEST(MatchEditor, EchoesAllButTheFinishAndNothingAfterClosing) {
    Diary diary;
    diary.Follow(Match::OnRecv, Match::OnFin, Match::OnClose);
    Match::Open(0, diary.Answer("open"));
    Match::SetActive(std::make_shared<MatchEditor101>());
    // Called before the match is open, so it must leave no trace in the diary.
    Match::Ready("early"s, "early"s, diary.Ready());

    const Action steps[] = {[&] { Match::Open(0, diary.Answer("open")); },
                            [&] { Match::Ready("Fern"s, "hello"s, diary.Ready()); }, [] { Match::Send("moss"s); },
                            [] { Match::Fin("done"s); }, [] { Match::Send("late"s), Match::Close(false); }};
    // Time passes after a step so that its delayed answer arrives before the next one. The last
    // step sends and closes together, so the echo of late would fall due after the close and must
    // not appear.
    for (const Action& step : steps) {
        step();
        test::RunFor(1.1f);
    }
    EXPECT_THAT(diary.lines, ElementsAre("open no", "open yes", "ready Fern hello", "recv moss", "fin done",
                                         "closed by opponent no"));
}

}  // namespace

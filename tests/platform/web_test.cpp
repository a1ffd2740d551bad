/*
 * Sends real requests to a loopback server and checks both sides: what the caller receives and
 * what the server was sent. Awaited calls go through ResultOf, which runs frames until Keep has
 * stored an answer and so turns a task into a plain string. The callback style needs its own wait,
 * for the transfers to end and then for the callbacks to run.
 */
#include <gmock/gmock.h>

#include "platform/web/encryptor.h"
#include "platform/web/kestrova_request.h"
#include "platform/web/request.h"
#include "support/frames.h"
#include "support/loopback_server.h"

namespace {

namespace Request = Kestrova::Request;
using test::LoopbackServer;

// A runtime_error becomes the text "threw", so that a test can compare failure like an answer.
// Other exception types pass through.
Routine Keep(Task<std::string> task, std::optional<std::string>& result) {
    try {
        result = co_await std::move(task);
    } catch (const std::runtime_error&) {
        result = "threw";
    }
}

std::string ResultOf(Task<std::string> task) {
    std::optional<std::string> result;
    // Declared after result and so destroyed before it: the routine started with this scope writes
    // to result.
    const Scope scope;
    StartRoutine(scope, Keep(std::move(task), result));
    EXPECT_TRUE(test::RunUntil([&] { return result.has_value(); }));
    return result.value_or("no answer");
}

// The cipher texts come from `openssl enc -aes-128-cbc -base64` with the shipped key as key and IV.
TEST(KestrovaRequest, MakesTheEncryptedRoundTrip) {
    LoopbackServer server;
    // The decrypted text is exactly 16 bytes long, so its padding fills a second cipher block and
    // the body decodes to 32 bytes. The line break at the end must not disturb the decoding.
    server.On("/profile", {.body = "DFRKSvSbLvQnaJD5jzcHVeLSl6OirvNCaUF3rFoEqt8=\n"});
    const Http::Fields query{{"v", "1"}, {"vid", "añb c"}};
    EXPECT_EQ(ResultOf(KestrovaRequest::GetAsync(server.Url("/profile?data="), query)), R"({"userLv":1024}!)");
    EXPECT_EQ(server.Requests().at(0).parameters.at("data"), "6yfMqvHCwK36AjNa+a52Xw==");
    // The target is the raw form: the two equals signs that end the Base64 text have to be escaped
    // in the address.
    EXPECT_THAT(server.Requests().at(0).target, testing::EndsWith("%3d%3d"));
}

TEST(KestrovaRequest, EveryFailureGivesTheEmptyText) {
    LoopbackServer server;
    const char* badlyPadded = "WQP+d9n0Lyb1Oejk26StZw==";
    // The replies fail at different stages: an error status, text that is not Base64, three bytes
    // that make no whole cipher block, a whole block with bad padding, and an empty body.
    const LoopbackServer::Reply replies[] = {
        {.status = 500, .body = "oops"}, {.body = "<html>"}, {.body = "QUJD"}, {.body = badlyPadded}, {.body = ""}};
    for (const auto& reply : replies) {
        server.On("/", reply);
        EXPECT_EQ(ResultOf(KestrovaRequest::GetAsync(server.Url("/"), {})), "") << reply.body;
    }
    EXPECT_EQ(ResultOf(KestrovaRequest::GetAsync(LoopbackServer::DeadUrl(), {})), "");
    // Six requests failed, but four lines are logged. That fits the four replies without an error
    // status; the 500 and the dead address bring nothing to decrypt.
    EXPECT_EQ(test::Logged("KestrovaRequest.decrypt Fail.."), 4);
}

TEST(Request, CallbacksGetErrorPagesButNotSilenceAndAHeaderServesOnce) {
    LoopbackServer server;
    server.On("*", {.status = 404, .body = "gone;"});
    std::string bodies;
    const auto keep = [&](const std::string& body) { bodies += body; };
    Request::SetHeader("X-Once", "1");
    Request::GET(server.Url("/get"), keep);
    // The second argument is the method that is really sent, here DELETE.
    Request::PUT(server.Url("/put"), "DELETE", "bytes", keep);
    Request::POST(server.Url("/post"), {{"word", "a b"}}, keep);
    Request::GET(LoopbackServer::DeadUrl(), keep);
    ASSERT_TRUE(test::RunUntil([] { return Http::TransfersInFlight() == 0; }));
    // Transfers can be over before their callbacks have run, hence some more frames.
    test::RunFrames(3);

    // Three pages for four requests: the dead address gives no callback.
    EXPECT_EQ(bodies, "gone;gone;gone;");
    EXPECT_EQ(server.Requests("/get").at(0).Header("X-Once"), "1");
    const auto put = server.Requests("/put").at(0);
    // One comparison covers three facts: the method, the body, and that X-Once, used up by the
    // GET, adds nothing between them.
    EXPECT_EQ(put.method + put.Header("X-Once") + " " + put.body, "DELETE bytes");
    EXPECT_EQ(server.Requests("/post").at(0).parameters.at("word"), "a b");
}

TEST(Request, AnAwaitedPostFailsOnAnErrorStatus) {
    LoopbackServer server;
    server.On("/ok", {.body = "fine"});
    EXPECT_EQ(ResultOf(Request::PostAsync(server.Url("/ok"), std::string("{}"))), "fine");
    EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), "application/json");
    EXPECT_EQ(ResultOf(Request::PostAsync(server.Url("/missing"), Http::Fields{{"a", "1"}})), "threw");
}

TEST(Encryptor, EncodesWithARepeatedKey) {
    // Each byte is XORed with the key, which repeats: a with a space gives A, b with ! gives C, c
    // with a space again gives C. ACC in Base64 is QUND.
    EXPECT_EQ(Encryptor::EncodeWithKey("abc", " !"), "QUND");
    EXPECT_EQ(Encryptor::EncodeWithKey("abc", ""), "");
}

}  // namespace

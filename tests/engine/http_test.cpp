/*
 * Checks the HTTP client against a small server on the same machine, without the network outside.
 * A request is sent at once, but its answer comes through a callback while frames run, so the
 * tests have to run frames before they look at it. Most go through Exchange, which does this for a
 * single request. The others hold on to the transfer or count the frames, and the last checks the
 * escaping of text alone.
 */
#include "engine/io/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/frames.h"
#include "support/loopback_server.h"

namespace {

using Http::Method;
using test::LoopbackServer;
using Failure = Http::Response::Failure;

// Sends the request and runs frames until the callback has stored the answer. An answer before
// Send returns counts as a failure, since callers may rely on finishing their own work first.
Http::Response Exchange(Http::Request request) {
    std::optional<Http::Response> answer;
    Http::Send(std::move(request), [&](const Http::Response& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside the call";
    EXPECT_TRUE(test::RunUntil([&] { return answer.has_value(); }));
    return answer.value();
}

TEST(Http, CarriesEachMethodWithItsHeadersAndBytes) {
    LoopbackServer server;
    // The length is given because the bytes contain a zero, at which the literal would otherwise
    // end.
    const std::string bytes("a\0\xff", 3);
    server.On("/echo", {.body = bytes, .headers = {{"X-Answer", "42"}}});
    const struct {
        Method method;
        // HEAD gets the headers but no body, although the server has one for this address. The
        // POST without a body must still arrive as a POST.
        std::string name, sent, received;
    } cases[] = {{Method::Head, "HEAD", "", ""},
                 {Method::Get, "GET", "", bytes},
                 {Method::Put, "PUT", bytes, bytes},
                 {Method::Post, "POST", bytes, bytes},
                 {Method::Post, "POST", "", bytes}};

    for (const auto& c : cases) {
        const auto response = Exchange({c.method, server.Url("/echo?q=a b"), {{"apiKey", "k"}}, c.sent});
        EXPECT_TRUE(response.IsSuccess()) << response.error;
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body, c.received);
        // Asked for in lower case, as header names do not depend on case.
        EXPECT_EQ(response.Header("x-answer"), "42");
        const auto seen = server.Requests().back();
        EXPECT_EQ(seen.method, c.name);
        EXPECT_EQ(seen.body, c.sent);
        EXPECT_EQ(seen.Header("apiKey"), "k");
        // The space in the address has to be escaped on the way for the server to read it back as
        // "a b".
        EXPECT_EQ(seen.parameters.at("q"), "a b");
    }
}

TEST(Http, TellsFailuresApart) {
    LoopbackServer server;
    server.On("/slow", {.stalls = true});
    server.On("/moved", {.status = 302, .headers = {{"Location", "/missing"}}});
    server.On("/sneaky", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // A status such as 404 is an answer, so there is no failure, but the error text is still set.
    // The redirect is followed, so the status is that of "/missing" and not 302. Files are refused
    // both as an address and as the target of a redirect, and so is a header value with a line
    // break, which would start another header.
    const struct {
        Http::Request request;
        Failure failure;
        int status = 0;
    } cases[] = {{{.url = server.Url("/moved")}, Failure::None, 404},
                 {{.url = server.Url("/slow"), .timeoutSeconds = 0.1f}, Failure::Timeout},
                 {{.url = LoopbackServer::DeadUrl()}, Failure::Network},
                 {{.url = ""}, Failure::Network},
                 {{.url = "file:///etc/passwd"}, Failure::Network},
                 {{.url = server.Url("/sneaky")}, Failure::Network},
                 {{.url = server.Url("/"), .headers = {{"a", "1\r\nb: 2"}}}, Failure::Network}};

    for (const auto& c : cases) {
        const auto response = Exchange(c.request);
        EXPECT_EQ(response.failure, c.failure) << c.request.url;
        EXPECT_EQ(response.status, c.status) << c.request.url;
        EXPECT_NE(response.error, "") << c.request.url;
        EXPECT_EQ(response.body, "") << c.request.url;
    }
}

TEST(Http, AStalledTransferShowsItsProgressAndCanBeAborted) {
    LoopbackServer server;
    server.On("/big", {.body = std::string(1000, 'x'), .stallsMidway = true});
    std::vector<Failure> outcomes;
    auto transfer = Http::Send({.url = server.Url("/big")}, [&](const auto& r) { outcomes.push_back(r.failure); });
    // The server stops halfway, so the progress stays at 500 of 1000 bytes and can be compared
    // exactly.
    ASSERT_TRUE(test::RunUntil([&] { return transfer.DownloadProgress() == 0.5f; }));
    EXPECT_EQ(transfer.DownloadedBytes(), 500);

    transfer.Abort();
    // Aborting twice must report one outcome, and that only once frames run, not inside the call.
    transfer.Abort();
    EXPECT_TRUE(outcomes.empty());
    test::RunFrames(3);
    EXPECT_EQ(outcomes, std::vector{Failure::Aborted});
    EXPECT_EQ(Http::TransfersInFlight(), 0);
}

// Without a window the frames wait for it: how far the game has got when an answer comes must not depend on how busy
// the machine is.
TEST(Http, AnAnswerThatTakesAWhileComesInTheFrameAfterTheRequest) {
    LoopbackServer server;
    server.Answer("/busy", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return LoopbackServer::Reply{.body = "done"};
    });
    std::optional<std::string> answer;
    Http::Send({.url = server.Url("/busy")}, [&](const Http::Response& response) { answer = response.body; });
    test::RunFrames(1);
    // The first frame passes without the answer and the second has it, although the server took
    // 100 milliseconds.
    EXPECT_FALSE(answer);
    test::RunFrames(1);
    EXPECT_EQ(answer, "done");
}

TEST(Http, EscapesText) {
    // Forms and queries write a space as a plus sign and use lower case digits. EscapeData writes
    // %20 and upper case digits, and keeps the tilde.
    EXPECT_EQ(Http::FormBody({{"a b", "é&=+"}, {"c", "-._"}}), "a+b=%c3%a9%26%3d%2b&c=-._");
    EXPECT_EQ(Http::EscapeQuery("(a*b)~@\"'`;:<>?/\\!#%$,{}|^[]"),
              "(a*b)~%40%22%27%60%3b%3a%3c%3e%3f%2f%5c%21%23%25%24%2c%7b%7d%7c%5e%5b%5d");
    EXPECT_EQ(Http::EscapeData("a b/~é"), "a%20b%2F~%C3%A9");
    // Digits of either case are read, and what is no complete escape, such as %zz or a cut off %4,
    // stays as it is.
    EXPECT_EQ(Http::UnescapeQuery("a+%C3%a9%2b%zz%4"), "a é+%zz%4");
}

}  // namespace

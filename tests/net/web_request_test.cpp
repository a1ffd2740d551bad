#include "engine/time/clock.h"
#include "net/net_support.h"
#include "net/web/web_request_helper.h"
#include "support/loopback_server.h"

namespace {

using namespace VantorModule::Network;
using test::Finish;

struct Receiver final : IWebRequestReceiver {
    void ProgressDownload(float fraction) override { progress.push_back(fraction); }
    void ReceiveWebResponse(const WebRequestError& error, const std::optional<std::string>& res) override {
        answers.push_back({error, res});
    }

    std::vector<float> progress;
    std::vector<WebResponse<std::string>> answers;
};

struct WebRequest : testing::Test {
    test::LoopbackServer server;
    Receiver receiver;
};

TEST_F(WebRequest, PostsNameTheirContentTypeUnlessGivenHeaders) {
    server.On("/", {.body = "ok"});
    const std::string url = server.Url("/");
    EXPECT_EQ(Finish(WebRequestHelper::Post(url, "", 5)).resp, "ok");
    EXPECT_EQ(Finish(WebRequestHelper::Post(url, Bytes{0, 255}, 5)).resp, (Bytes{'o', 'k'}));
    Finish(WebRequestHelper::Post(url, "{}", 5, Http::Fields{{"Content-Type", "application/json"}}));
    Finish(WebRequestHelper::Post(url, "é", 5, Http::Fields{{"apiKey", "k"}}));

    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& request : server.Requests()) seen.emplace_back(request.Header("Content-Type"), request.body);
    EXPECT_EQ(seen, (decltype(seen){{"text/plain", ""},
                                    {"application/octet-stream", std::string("\0\xff", 2)},
                                    {"application/json", "{}"},
                                    {"", "é"}}));
}

TEST_F(WebRequest, AnHttpErrorCarriesItsBodyAndARefusalIsANetworkError) {
    server.On("/", {.status = 404, .body = "gone"});
    const auto missing = Finish(WebRequestHelper::Get(server.Url("/"), 5));
    EXPECT_EQ(missing.error, (WebRequestError{false, true, "HTTP/1.1 404 Not Found"}));
    EXPECT_EQ(missing.resp, "gone");

    const auto refused = Finish(WebRequestHelper::Head(test::LoopbackServer::DeadUrl(), 5));
    EXPECT_TRUE(refused.error.isNetworkError && !refused.error.isHttpError && !refused.error.text.empty());
    EXPECT_EQ(WebRequestHelper::Get(server.Url(), 5, GetCallback()), 4);
}

TEST_F(WebRequest, TheTimeOutCountsFromTheLastProgressWhileFramesGoOn) {
    server.Answer("/", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return test::LoopbackServer::Reply{.body = std::string(100, 'x'), .stallsMidway = true};
    });
    Time::SetScale(0);
    WebRequestHelper::Get(server.Url("/"), 1, receiver);
    while (receiver.progress.empty() && receiver.answers.empty()) test::RunFrames();
    EXPECT_EQ(receiver.progress, std::vector{0.5f});

    test::RunFrames(58);
    EXPECT_TRUE(receiver.answers.empty());
    test::RunFrames(4);
    ASSERT_EQ(receiver.answers.size(), 1u);
    EXPECT_EQ(receiver.answers[0].error, (WebRequestError{true, false, "timeout"}));
    EXPECT_EQ(receiver.answers[0].resp, std::nullopt);
}

TEST_F(WebRequest, AStopEndsOnlyItsOwnRequest) {
    server.On("/", {.stalls = true});
    const int id = WebRequestHelper::Get(server.Url("/"), 5, receiver);
    auto awaited = WebRequestHelper::Get(server.Url("/"), 5);
    WebRequestHelper::Get(server.Url("/"), 5, *std::make_unique<Receiver>());

    WebRequestHelper::StopRequest(id);
    WebRequestHelper::StopRequest(id + 3);
    WebRequestHelper::Get(server.Url("/"), 5, receiver);
    test::RunFrames(2);
    ASSERT_EQ(receiver.answers.size(), 1u);
    EXPECT_EQ(receiver.answers[0].error, (WebRequestError{true, false, "canceled"}));

    WebRequestHelper::CancelAllRequest();
    EXPECT_THROW(Finish(std::move(awaited)), Canceled);
    EXPECT_EQ(receiver.answers.size(), 2u);
}

TEST_F(WebRequest, ABundleIsFetchedOnceForEachHash) {
    const AssetBundle bundle{{{"a/b", std::string("\0x", 2)}, {"c", ""}}};
    const auto download = [&](uint8_t version) {
        const Promise<WebResponse<AssetBundle>> outcome;
        WebRequestHelper::DownloadAssetBundle(server.Url("/"), BundleHash{version}, 5,
                                              [=](const auto& error, const auto& got) {
                                                  outcome.Resolve({error, got});
                                              });
        return Finish(outcome.Result());
    };
    server.On("/", {.body = bundle.Pack()});
    EXPECT_EQ(download(1).resp.value().resources, bundle.resources);
    server.On("/", {.body = "not a bundle"});
    EXPECT_EQ(download(1).resp.value().resources, bundle.resources);

    const auto broken = download(2);
    EXPECT_FALSE(broken.resp || broken.error.isNetworkError || broken.error.isHttpError || broken.error.text.empty());
    EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace

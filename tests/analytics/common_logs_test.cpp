#include "analytics/logs/chance_info_logger.h"
#include "analytics/logs/clear_info_logger.h"
#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_logger.h"
#include "analytics/logs/marrowby_stage.h"
#include "analytics/logs/performance_loggers.h"
#include "analytics/logs/start_time_loggers.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "modules/core/scene_base_events.h"
#include "started_game.h"

namespace {

class CommonLogs : public testing::Test {
protected:
    // Each event as "name:value|value".
    struct Rows : CommonLog::IAnalyticsTemplate {
        void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) override {
            all.push_back(logName + ":" + Strings::Join(parameters, "|"));
        }
        std::vector<std::string> all;
    };

    CommonLogs() {
        ApplicationEventHelper::Initialize();
        LogHelper::SetAnalyticsTemplate(rows);
        MarrowbyStage::SetStageName("L1");
    }

    std::vector<std::string> Take() { return std::exchange(rows->all, {}); }

    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
};

TEST_F(CommonLogs, AFinishedRunIsReportedOnce) {
    ClearInfoLogger run;
    run.SetAssetBundleVersion("MASTER");
    run.StartProcessWith(-1, false, 20, {});
    const std::string session = MarrowbyStage::Session;
    run.OnEarnMoveCount(5);
    run.OnContinue();
    test::RunFrames(120);
    Application::ReportPause(true);
    run.FinishProcessWith(WinInfo::WIN, 1, 3, {}, 12);
    ClearInfoLogger::SendSavedLog();
    EXPECT_THAT(Take(), ElementsAre("Clearinfo:1|2.00|L1&" + session + "|-1_1||20_5_22_3||1||12|MASTER||||"));
    EXPECT_EQ(MarrowbyStage::StageName(), "L1");
}

TEST_F(CommonLogs, ARunCutShortInTheBackgroundIsSentByTheNextLogger) {
    std::optional<ClearInfoLogger> run(std::in_place);
    run->StartProcessWith(2, false, 9, std::vector<ClearMissionInfo>{{"m", 1}});
    const std::string session = MarrowbyStage::Session;
    test::PauseAndResume();
    EXPECT_FALSE(Prefs::HasKey("ClearInfoLogger_SaveKey"));
    run->PauseProcessWith(0, 4, std::vector<ClearMissionInfo>{{"m", 3}}, 7);
    MarrowbyStage::SetStageName("L2");

    run.emplace();
    EXPECT_THAT(Take(), ElementsAre("Clearinfo:-1|0.00|L1&" + session + "|2_0||9_0_5_4|m_1_3|0||7|||||"));

    test::PauseAndResume();
    for (const char* damaged : {"{", "[]", R"({"usedItems":3})"}) {
        Prefs::SetString("ClearInfoLogger_SaveKey", damaged);
        run.emplace();
        EXPECT_THAT(Take(), IsEmpty()) << damaged;
        EXPECT_FALSE(Prefs::HasKey("ClearInfoLogger_SaveKey"));
    }
}

TEST_F(CommonLogs, LongItemListsFollowInPieces) {
    const std::string fits(99, 'i');
    ClearInfoData{.Main = {.usedItems = {fits}}}.SendLog();
    ClearInfoData{.Main = {.usedItems = {fits, ""}}}.SendLog();
    const std::string head = "Clearinfo:-1|0.00|L1|-1_-1||0_0_0_0|NULL|0||0|||";
    EXPECT_THAT(Take(), ElementsAre(head + fits + "||", head + "next|next|", "Clearinfo_usedItems:L1|" + fits + "|/",
                                    "Clearinfo_inventoryItems:L1"));
}

TEST_F(CommonLogs, TheRowsOfAnExchangeShareATransaction) {
    CommonLog::walletItemCount = [](std::string_view id) { return id == "coin" ? 40 : -1; };
    MarrowbyLogger::SetValue("coin", 2.5f);
    MarrowbyLogger::SetAlias("hint", "tip");
    MarrowbyLogger::ExchangeLog("PlayScene", "coin", 3, "hint", 1);
    MarrowbyLogger::InventoryLog(MarrowbyStatus::EARN_AD, "ads", "coin", 1);
    const auto sent = Take();
    const std::string id = sent.at(0).substr(0, sent[0].find('|'));
    EXPECT_THAT(sent, ElementsAre(id + "|Use|playscene|L1|coin|3|7.50|40|0", id + "|Earn|playscene|L1|tip|1|0.00|0|0",
                                  Not(testing::StartsWith(id))));
}

TEST_F(CommonLogs, ARowNamesItsStatusAsTheLogServerKnowsIt) {
    const struct {
        MarrowbyStatus status;
        int number;
        const char* name;
    } cases[] = {{MarrowbyStatus::USE, 1, "Use"},
                 {MarrowbyStatus::EARN, 2, "Earn"},
                 {MarrowbyStatus::EARN_AD, 3, "Earn_ad"},
                 {MarrowbyStatus::EARN_IAP, 4, "Earn_iap"},
                 {MarrowbyStatus::BUY, 5, "Buy"}};
    for (const auto& c : cases) {
        MarrowbyLogger::InventoryLog(c.status, "store", "coin", 1);
        EXPECT_EQ(static_cast<int>(c.status), c.number);
        EXPECT_THAT(Take(), ElementsAre(testing::HasSubstr(std::string("|") + c.name + "|store|")));
    }
}

TEST_F(CommonLogs, AChanceTellsWhatWasChosenAndHowLongItTook) {
    const auto pauseForASecond = [] {
        Application::ReportPause(true);
        test::RunFrames(60);
        Application::ReportPause(false);
    };
    device::Script::Always("system.locale", "pt_BR");
    const std::pair<Classification, std::string> cases[] = {
        {Classification::REWARD, "reward|success|lack_of_coin|shop|popup|0,50||1,00"},
        {Classification::INTERSTITIAL, "interstitial|success|||||success|1,00"},
        {Classification::CHANCE, "chance|fail|lack_of_coin|shop||0,50||"}};
    for (const auto& [choice, expected] : cases) {
        ChanceInfoLogger chance("shop", How::LACK_OF_COIN, false);
        test::RunFrames(30);
        pauseForASecond();
        chance.ChanceClassfication(choice, "popup");
        pauseForASecond();
        chance.EndProcessWith("success");
        chance.EndProcessWith("success");
        EXPECT_THAT(Take(), ElementsAre("Chanceinfo:" + expected + "|L1|"));
    }
    ChanceInfoLogger("shop", How::NONE, true).EndProcessWith("");
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(CommonLogs, PerformanceIsNumberedWithinItsDay) {
    PerformanceInfoLogger::Initialize();
    Clock::Set(Clock::Now().AddDays(1));
    for (int start = 0; start < 2; ++start) PerformanceInfoLogger::Initialize();
    PerformanceInfoLogger movement("main");
    PerformanceInfoPlayLogger play;
    play.AddMoveCount(3);
    test::RunFrames(25 * 60);
    play.Finish(PerformanceInfoPlayLogger::FinishReason::CLEAR);
    movement.Leave();
    test::RunFor(10);
    EXPECT_THAT(Take(), ElementsAre("Performanceinfo:movement|2|1|Enter|main||",
                                    "Performanceinfo:performance|1|10|L1|3|60.00|0",
                                    "Performanceinfo:performance|1|20|L1|3|60.00|0",
                                    "Performanceinfo:movement|2|1|Leave|main|25.00|60.00"));
}

TEST_F(CommonLogs, ALoadingTimeIsSentOnceAndNotAfterAPause) {
    auto& events = test::RecordedEvents::Add();
    LoadingTimeLogger spoilt;
    test::PauseAndResume();
    LoadingTimeLogger sound;
    for (auto* logger : {&spoilt, &sound, &sound}) logger->SendLog();
    EXPECT_THAT(events.Take(), ElementsAre(testing::StartsWith("Loadingtime(v1=2,v2=2,")));
}

TEST_F(CommonLogs, TheBootTimeIsThatOfTheFirstScreenOnly) {
    auto& events = test::RecordedEvents::Add();
    Platform::SetIsTOSAgreed(true);
    BootTimeLogger::RegisterEvent();
    for (int screen = 0; screen < 2; ++screen) GameSceneEvent::OnDidEnter.Raise();
    EXPECT_EQ(events.Take("BootTime").size(), 1u);
    EXPECT_TRUE(Prefs::HasKey("boottime"));
}

}  // namespace

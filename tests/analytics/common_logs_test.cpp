/*
 * Checks the rows that the loggers write for level runs, exchanges, offers, performance and start
 * times. The fixture hands LogHelper a template that keeps each event as one joined string, and
 * Take empties that list, so a check sees just what was logged since the one before. Loading and
 * boot times are read from the recorded events instead. The loggers take their times from frames
 * and pauses that the tests drive, and they share static state such as the stage name and the
 * session, which therefore has to be set before a row is built.
 */
#include "analytics/logs/chance_info_logger.h"
#include "analytics/logs/chance_info_makers.h"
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
        // LogHelper writes into the same object that the fixture reads, so both hold it through a
        // shared pointer.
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
    // The session is copied once the run has started, since a row built without a run names only
    // the stage.
    const std::string session = MarrowbyStage::Session;
    // The move column reads start, earned, used and left: 20 and 5 earned with 3 left at the end
    // make 22 used, written as 20_5_22_3.
    run.OnEarnMoveCount(5);
    run.OnContinue();
    // A frame lasts a sixtieth of a second, so 120 of them give the 2.00 in the row.
    test::RunFrames(120);
    Application::ReportPause(true);
    run.FinishProcessWith(WinInfo::WIN, 1, 3, {}, 12);
    // A pause can leave a saved copy of the run. Finishing must leave nothing to send here, or the
    // run would be reported twice.
    ClearInfoLogger::SendSavedLog();
    EXPECT_THAT(Take(), ElementsAre("Clearinfo:1|2.00|L1&" + session + "|-1_1||20_5_22_3||1||12|MASTER||||"));
    EXPECT_EQ(MarrowbyStage::StageName(), "L1");
}

TEST_F(CommonLogs, ARunCutShortInTheBackgroundIsSentByTheNextLogger) {
    std::optional<ClearInfoLogger> run(std::in_place);
    run->StartProcessWith(2, false, 9, std::vector<ClearMissionInfo>{{"m", 1}});
    const std::string session = MarrowbyStage::Session;
    // Coming back from the background removes the saved copy, because the run goes on and will
    // report itself.
    test::PauseAndResume();
    EXPECT_FALSE(Prefs::HasKey("ClearInfoLogger_SaveKey"));
    run->PauseProcessWith(0, 4, std::vector<ClearMissionInfo>{{"m", 3}}, 7);
    // The saved row keeps the stage and session of its own run, so it still says L1 after this
    // change.
    MarrowbyStage::SetStageName("L2");

    // The old logger is destroyed before the new one is constructed, as when the game starts
    // again. Constructing the new one sends the saved row, with -1 as the result because the run
    // was never finished.
    run.emplace();
    EXPECT_THAT(Take(), ElementsAre("Clearinfo:-1|0.00|L1&" + session + "|2_0||9_0_5_4|m_1_3|0||7|||||"));

    test::PauseAndResume();
    // The samples are text that breaks off, a list in place of an object, and a field of the wrong
    // type. Each is dropped along with its key, so that it is not read again at every start.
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
    // The empty second item adds a slash to the joined text and makes it 100 characters, one too
    // many for the column. The main row then says next in both item columns, and a row of its own
    // carries the text in a piece of 99 characters and the slash. The inventory is empty, so its
    // row has no pieces.
    ClearInfoData{.Main = {.usedItems = {fits, ""}}}.SendLog();
    const std::string head = "Clearinfo:-1|0.00|L1|-1_-1||0_0_0_0|NULL|0||0|||";
    EXPECT_THAT(Take(), ElementsAre(head + fits + "||", head + "next|next|", "Clearinfo_usedItems:L1|" + fits + "|/",
                                    "Clearinfo_inventoryItems:L1"));
}

TEST_F(CommonLogs, TheRowsOfAnExchangeShareATransaction) {
    // The wallet answers -1 for an item it does not know, and the row shows that as 0.
    CommonLog::walletItemCount = [](std::string_view id) { return id == "coin" ? 40 : -1; };
    MarrowbyLogger::SetValue("coin", 2.5f);
    MarrowbyLogger::SetAlias("hint", "tip");
    // Three coins at 2.5 each make the 7.50 of the first row. The hint goes out under its alias,
    // and with no value set for it the second row says 0.00.
    MarrowbyLogger::ExchangeLog("PlayScene", "coin", 3, "hint", 1);
    MarrowbyLogger::InventoryLog(MarrowbyStatus::EARN_AD, "ads", "coin", 1);
    const auto sent = Take();
    // The text before the first bar holds the event name and the transaction. Both rows of the
    // exchange must share it, and the separate inventory row must differ.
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
        // Only the part from the status on is compared, since the beginning of a row changes with
        // its transaction.
        EXPECT_THAT(Take(), ElementsAre(testing::HasSubstr(std::string("|") + c.name + "|store|")));
    }
}

// Each step of an offer's timeline, as game code would take it.
using ChanceStep = std::function<void(ChanceInfoLogger&)>;

ChanceStep Wait(float seconds) {
    return [seconds](ChanceInfoLogger&) { test::RunFor(seconds); };
}
// Time runs on while the application is paused, which shows whether a logger counts it.
ChanceStep Paused(float seconds) {
    return [seconds](ChanceInfoLogger&) {
        Application::ReportPause(true);
        test::RunFor(seconds);
        Application::ReportPause(false);
    };
}
ChanceStep Choose(Classification classification) {
    return [classification](ChanceInfoLogger& chance) { chance.ChanceClassfication(classification, "popup"); };
}
// The condition is compared with its case: success succeeds, while Success is reported as a
// failure.
ChanceStep End(std::string userCondition = "success") {
    return [userCondition](ChanceInfoLogger& chance) { chance.EndProcessWith(userCondition); };
}
// An absent value writes NULL, whereas content that was never set leaves the last column empty.
ChanceStep Custom(std::optional<std::string> content) {
    return [content](ChanceInfoLogger& chance) { chance.CustomContent = content; };
}

TEST_F(CommonLogs, AChanceTellsWhatWasChosenAndHowLongItTook) {
    // The times follow the device's locale, hence the decimal commas in these rows.
    device::Script::Always("system.locale", "pt_BR");
    const auto none = Classification{2};
    // The columns are classification, status, how, where, detail location, chance time, user
    // condition, holding time, stage and custom content. The chance time ends at the first choice
    // and leaves pauses out, while the holding time includes them. Holding starts when a
    // classification is first chosen, so a reward taken up again after coins counts 2, 2 and 2
    // seconds as 6,00, but coins chosen after a reward count only their own 2,00. A repeated offer
    // sends a row only when something other than the offer itself was chosen.
    const struct {
        const char* timeline;
        bool isRepeat;
        std::vector<ChanceStep> steps;
        std::vector<std::string> sent;
        bool done;
    } cases[] = {
        {"no choice", false, {Wait(1), End()}, {"chance|fail|lack_of_coin|shop||1,00|||L1|"}, true},
        {"no choice, repeated", true, {Wait(1), End()}, {}, true},
        {"the offer again",
         false,
         {Wait(1), Choose(Classification::CHANCE), Wait(1), End()},
         {"chance|fail|lack_of_coin|shop||1,00|||L1|"},
         true},
        {"the offer again, repeated", true, {Wait(1), Choose(Classification::CHANCE), End()}, {}, true},
        {"reward",
         false,
         {Wait(1), Choose(Classification::REWARD), Wait(2), End()},
         {"reward|success|lack_of_coin|shop|popup|1,00||2,00|L1|"},
         true},
        {"reward, ended otherwise",
         false,
         {Wait(1), Choose(Classification::REWARD), Wait(2), End("Success")},
         {"reward|fail|lack_of_coin|shop|popup|1,00||2,00|L1|"},
         true},
        {"coins, repeated",
         true,
         {Wait(1), Choose(Classification::USECOIN), Wait(2), End()},
         {"usecoin|success|lack_of_coin|shop|popup|1,00||2,00|L1|"},
         true},
        {"interstitial",
         false,
         {Wait(1), Choose(Classification::INTERSTITIAL), Paused(1), End()},
         {"interstitial|success|||||success|1,00|L1|"},
         true},
        {"paused while shown and while held",
         false,
         {Wait(0.5f), Paused(1), Choose(Classification::REWARD), Paused(1), End()},
         {"reward|success|lack_of_coin|shop|popup|0,50||1,00|L1|"},
         true},
        {"reward held over a change of mind",
         false,
         {Wait(1), Choose(Classification::REWARD), Wait(2), Choose(Classification::USECOIN), Wait(2),
          Choose(Classification::REWARD), Wait(2), End()},
         {"reward|success|lack_of_coin|shop|popup|1,00||6,00|L1|"},
         true},
        {"paused after the choice, then chosen again",
         false,
         {Wait(1), Choose(Classification::REWARD), Paused(1), Wait(1), Choose(Classification::USECOIN), Wait(1), End()},
         {"usecoin|success|lack_of_coin|shop|popup|1,00||1,00|L1|"},
         true},
        {"coins after a reward",
         false,
         {Wait(1), Choose(Classification::REWARD), Wait(2), Choose(Classification::USECOIN), Wait(2), End()},
         {"usecoin|success|lack_of_coin|shop|popup|1,00||2,00|L1|"},
         true},
        {"ended twice, then chosen",
         false,
         {Wait(1), Choose(Classification::REWARD), Wait(1), End(), End(), Choose(Classification::USECOIN), End()},
         {"reward|success|lack_of_coin|shop|popup|1,00||1,00|L1|"},
         true},
        {"no such choice", false, {Wait(1), Choose(none), Wait(1), End()}, {}, false},
        {"no such choice, then a reward",
         false,
         {Wait(1), Choose(none), End(), Choose(Classification::REWARD), Wait(1), End()},
         {"reward|success|lack_of_coin|shop|popup|1,00||1,00|L1|"},
         true},
        {"no custom content",
         false,
         {Custom(std::nullopt), End()},
         {"chance|fail|lack_of_coin|shop||0,00|||L1|NULL"},
         true},
        {"custom content", false, {Custom("hint"), End()}, {"chance|fail|lack_of_coin|shop||0,00|||L1|hint"}, true},
    };
    for (const auto& c : cases) {
        ChanceInfoLogger chance("shop", How::LACK_OF_COIN, c.isRepeat);
        for (const auto& step : c.steps) step(chance);
        std::vector<std::string> sent;
        for (const auto& row : c.sent) sent.push_back("Chanceinfo:" + row);
        EXPECT_EQ(Take(), sent) << c.timeline;
        EXPECT_EQ(chance.IsDoneTime(), c.done) << c.timeline;
    }
    // Two timelines use the value that has no maker, and each starts and ends once without one.
    EXPECT_EQ(test::Logged("chanceinfo maker is null, DoStartProcessWith will not progress"), 2);
    EXPECT_EQ(test::Logged("chanceinfo maker is null, DoEndProcessWith will not progress"), 2);
}

TEST_F(CommonLogs, EachStepOfAChanceWritesItsOwnPartOfTheReport) {
    // An offer is opened with one kind of input and a choice is started with another. Given the
    // wrong kind or none, a maker leaves the columns it would have filled from it blank and its
    // time at zero or blank.
    const OpenIn open(Classification::CHANCE, How::ICON_TOUCH, "shop");
    const StartIn start(Classification::REWARD, "popup");
    const EndOut success(Classification::REWARD, "success"), otherCase(Classification::USECOIN, "Success");
    struct {
        std::unique_ptr<ChanceInfoMaker> maker;
        const IChanceInformative *start, *end;
        const char* report;
    } cases[] = {
        {std::make_unique<ChanceMaker>(), &open, &success, "chance|fail|icon_touch|shop||1.00||"},
        {std::make_unique<ChanceMaker>(), &start, &open, "|||||||"},
        {std::make_unique<ChanceMaker>(), nullptr, &success, "|||||0.00||"},
        {std::make_unique<RewardMaker>(), &start, &success, "reward|success|x|x|popup|x|x|2.00"},
        {std::make_unique<RewardMaker>(), &open, &success, "|success|x|x||x|x|0.00"},
        {std::make_unique<RewardMaker>(), &start, nullptr, "reward|fail|x|x|popup|x|x|"},
        {std::make_unique<UseCoinMaker>(), &start, &otherCase, "usecoin|fail|x|x|popup|x|x|2.00"},
        {std::make_unique<InterstitialMaker>(), &start, &success, "interstitial|success|||||success|2.00"},
        {std::make_unique<InterstitialMaker>(), &open, &success, "|success|||||success|0.00"},
    };
    for (auto& c : cases) {
        c.maker->StartProcess(c.start);
        // One second runs and one is paused, so the offer's own maker reports 1.00 and the makers
        // for choices report 2.00.
        test::RunFor(1);
        c.maker->OnPauseChanged(true);
        test::RunFor(1);
        c.maker->OnPauseChanged(false);
        c.maker->EndProcess(c.end);
        // Each x marks a column that the maker did not touch. The reward maker leaves how, where,
        // chance time and user condition to others, while the interstitial maker blanks how,
        // where, detail location and chance time.
        ChanceInfo info{"x", "x", "x", "x", "x", "x", "x", "x"};
        c.maker->BuildUp(info);
        EXPECT_EQ(Strings::Join({info.classification, info.status, info.how, info.where, info.detailLocation,
                                 info.chanceTime, info.userCondition, info.holdingTime},
                                "|"),
                  c.report)
            << &c - cases;
    }
}

TEST_F(CommonLogs, PerformanceIsNumberedWithinItsDay) {
    PerformanceInfoLogger::Initialize();
    Clock::Set(Clock::Now().AddDays(1));
    // The first start belongs to the day before. These two count as 1 and 2 of the new day, so the
    // movement rows say 2, not 3.
    for (int start = 0; start < 2; ++start) PerformanceInfoLogger::Initialize();
    PerformanceInfoLogger movement("main");
    PerformanceInfoPlayLogger play;
    play.AddMoveCount(3);
    // This is 25 seconds at 60 frames each, which gives play rows at 10 and 20 seconds and none
    // for the remaining five.
    test::RunFrames(25 * 60);
    play.Finish(PerformanceInfoPlayLogger::FinishReason::CLEAR);
    movement.Leave();
    // Another ten seconds would bring a further row if a finished logger were still counting.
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
    // The first logger lived through the pause and sends nothing. The second was created after it
    // and sends once, although it is asked twice.
    for (auto* logger : {&spoilt, &sound, &sound}) logger->SendLog();
    EXPECT_THAT(events.Take(), ElementsAre(testing::StartsWith("Loadingtime(v1=2,v2=2,")));
}

TEST_F(CommonLogs, TheBootTimeIsThatOfTheFirstScreenOnly) {
    auto& events = test::RecordedEvents::Add();
    Platform::SetIsTOSAgreed(true);
    BootTimeLogger::RegisterEvent();
    // The second screen must add no event, since the boot ended with the first.
    for (int screen = 0; screen < 2; ++screen) GameSceneEvent::OnDidEnter.Raise();
    EXPECT_EQ(events.Take("BootTime").size(), 1u);
    EXPECT_TRUE(Prefs::HasKey("boottime"));
}

}  // namespace

/*
 * Builds the daily mission screen from a bonus bar, a month grid and a card for one day.
 * BuildHolidayCalendarScene makes the handler first, because each section stores its widgets in
 * the handler's fields and most buttons call back into it by reference. The numbered day cells are
 * not built with the month: BuildCell is registered as their template, and the month only draws
 * the empty places and gives the handler the grid's start, pitch and parent.
 */
#include "data/system_config.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "holiday/calendar/bonus_bubble.h"
#include "holiday/calendar/holiday_calendar_scene_handler.h"
#include "holiday/holiday_views.h"
#include "holiday/missions/mission_days.h"
#include "holiday/missions/monthly_bonuses.h"
#include "screens/menu/menu_view.h"
#include "ui/director/scene_member.h"

using namespace style;
using Handler = HolidayCalendarSceneHandler;

namespace {

constexpr float kWidth = 10.4f;
// Seven columns take 10.01 of the width of 10.4. The pitch is also the touch size of a cell, so
// neighbours meet without a gap or an overlap.
const Vec2 kCellPitch{1.43f, 1.14f};
// The longest case needs all six: with the 1st on a Saturday, the 31st has place 6 + 31 - 1 = 36,
// which lies in the sixth row.
constexpr int kWeeks = 6;
constexpr std::array kWeekdays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

void BuildCell(SceneObject& root) {
    auto& cell = root.Add<HolidayCalendarCell>();
    SceneObject& face = *AddBareButton(root, "day", {}, kCellPitch, [&cell] { cell.OnClickCell(); }).face;
    // Only the parts are made and stored here. HolidayCalendarCell::Init sets texts, colours and
    // what is visible, so one cell can serve many dates.
    cell.background = AddSprite(face, "hm_calendar");
    cell.dateLabel = AddLabel(face, "", {0, -0.04f}, Heading().Fitted(1.2f));
    cell.checkIcon = AddSprite(face, "hm_img_calendar_check_green");
    cell.giftIcon = AddIcon(face, "icon_gift", {0.5f, 0.37f}, 0.38f).Object();
}

// A pile of coins with its amount, which gives way to a tick once it is paid.
void AddBonusMarker(RewardProgressBar& bar, float x, MonthlyBonus bonus, int rank) {
    SceneObject& root = bar.Object().AddChild("bonus", {x, 0, -1});
    AddIcon(root, "icon_done", {0, 0.72f}, 0.55f);
    AddLabel(root, std::to_string(bonus.days), {0, -0.58f}, Heading().Sized(kSmallestText).Light());

    const BonusBubble bubble = AddBonusBubble(root, {0, 0.76f}, rank, bonus.coins);

    // Entry n in each of these lists belongs to the same bonus, so they must grow together and in
    // the same order.
    bar.bonusPoints.push_back(bonus.days);
    bar.bonusItemAmount.push_back(bonus.coins);
    bar.bonusItemObjects.emplace_back(bubble.coins.Object());
    bar.bonusPointObjects.emplace_back(bubble.root);
}

void AddRewardBar(Handler& handler, float y) {
    SceneObject& plate = AddPlate(handler.Object(), {0, y}, {kWidth, 2.25f}, kGlass, Card::kRadius).Object();
    const Vec2 size{9.2f, 0.58f};
    const Vec2 at{-0.18f, -0.2f};
    // The pill is 0.08 larger than the bar both ways, which leaves a rim of 0.04 all round.
    AddPill(plate, at, size + 0.08f, kWhite.WithAlpha(0.35f));
    auto& bar = AddProgressBar<RewardProgressBar>(plate, at, size);
    bar.itemGainAniUnit = 10;
    bar.itemGainLogStr = "daily_mission_bonus";
    for (int rank = 0; const MonthlyBonus bonus : kMonthlyBonuses) {
        // The conversion to float comes before the division, which keeps the fraction.
        const float share = float(bonus.days) / SystemConfig::DailyMissionRewardDaysRange;
        // Half the range lands on x 0. The 0.16 taken off keeps the outermost markers 0.08 inside
        // the ends: a full share gives 4.52, where the bar ends at 4.6.
        AddBonusMarker(bar, (share - 0.5f) * (size.x - 0.16f), bonus, rank++);
    }
    handler.progressBar = bar;
}

SceneObject& AddMonthButton(SceneObject& header, std::string name, std::string icon, float x, Action onClick) {
    return AddIconButton(header, {x, 0},
                         {.name = name, .icon = icon, .hue = Hue::Paper, .diameter = 0.95f, .onClick = onClick})
        .Object();
}

void AddMonth(Handler& handler, float y) {
    const Vec2 size{kWidth, 9.1f};
    Card& card = AddCard(handler.Object(), {0, y}, size, Color::Hex(0x1F2A5E));
    SceneObject& root = card.Object();
    constexpr float headerHeight = 1.35f;
    handler.selectedMonthLabel = AddHeader(card, "", Hue::Blue, headerHeight).title;
    const Trims trims = AddTrims(root, size);
    handler.tm_chr_Objects.insert(handler.tm_chr_Objects.end(), trims.christmas.begin(), trims.christmas.end());
    handler.tm_nor_Objects = trims.normal;

    // The middle of the header strip: half of 9.1 - 1.35 is 3.875 above the middle of the card.
    SceneObject& header = root.AddChild("months", {0, (size.y - headerHeight) / 2, -1});
    handler.beforeMonthBtn =
        AddMonthButton(header, "beforeMonth", "icon_back", -3.2f, [&] { handler.OnClickBeforeMonth(); });
    handler.afterMonthBtn =
        AddMonthButton(header, "afterMonth", "icon_next", 3.2f, [&] { handler.OnClickAfterMonth(); });

    // The handler gets the same pitch and start that place the empty cells below, so days laid out
    // by them fall on those places.
    handler.cellGapX = kCellPitch.x;
    handler.cellGapY = kCellPitch.y;
    // Three columns left of the middle, so that the fourth, WED, stands at x 0.
    handler.cellStartX = -3 * kCellPitch.x;
    // The sixth row then lies at 1.92 - 5 * 1.14 = -3.78 and its cells reach down to -4.35, just
    // inside the card's lower edge at -4.55.
    handler.cellStartY = 1.92f;
    for (int column = 0; const char* weekday : kWeekdays) {
        const float x = handler.cellStartX + kCellPitch.x * column;
        // The column advances here, after x has read it; swapping these two lines would shift
        // everything one place to the right. Sunday gets a colour of its own.
        const Color color = column++ == 0 ? kPastels[0] : kLine;
        AddLabel(root, weekday, {x, 2.82f}, Heading().Sized(kSmallestText).Colored(color));
        // The places that the month leaves empty.
        for (int week = 0; week < kWeeks; ++week)
            AddSprite(root, "hm_calendar", {x, handler.cellStartY - kCellPitch.y * week}).SetAlpha(0.3f);
    }
    handler.calendarRoot = root.AddChild("days");
}

HolidayLevelButton& AddLevelButton(Handler& handler, SceneObject& parent, Place at,
                                   GameUtility::DIFFICULTY difficulty) {
    const std::string name(NameOf(difficulty));
    const std::string tile = "hm_mission_" + Strings::ToLower(name);
    // The sprite's size is read at once, so a tile must exist under the difficulty's name in lower
    // case. That size becomes the touch area.
    Button& core = AddBareButton(parent, name, at, SpriteInfo::Find(tile)->size);
    auto& button = core.Object().Add<HolidayLevelButton>(difficulty);
    button.collider = core.item;
    // The handler is given the HolidayLevelButton, which can only be added once the bare button
    // exists, so the click is connected here and not in the call above.
    core.item->clicked.Subscribe(button, [&] { handler.OnClickLevelButton(button); });

    SceneObject& face = *core.face;
    AddSprite(face, tile);
    AddLabel(face, name, {0, 1.29f}, Heading().Sized(kSmallestText).Light());
    button.categoryIcon = AddIcon(face, "", {0, 0.42f}, 0.88f);
    button.nameLabel = AddLabel(face, "", {0, -0.46f}, Heading().Sized(0.42f).Light().Fitted(2.75f));

    // The tick, the reward and the locked group share this place, and would cover one another if
    // shown together.
    const Vec2 foot{0, -1.12f};
    button.checkIcon = AddIcon(face, "icon_done", foot, 0.66f).Object();
    const Price reward = AddPrice(face, foot, "", Heading().Sized(0.46f).Light());
    button.clearRewardRoot = reward.root;
    button.clearRewardAmount = reward.amount;

    button.rewardRoot = face.AddChild("locked", foot);
    button.lockIcon = AddIcon(*button.rewardRoot, "icon_lock", {}, 0.62f).Object();
    // The touch area is much larger than the pill of 1.2 by 0.64 that is drawn in it.
    Button& video = AddBareButton(*button.rewardRoot, "video", {}, {2.6f, kTouchTarget},
                                  [&] { handler.OnClickRewardVideoForUnlockPastDay(); });
    AddPill(*video.face, {}, {1.2f, 0.64f}, kPaper);
    AddIcon(*video.face, "icon_video", {}, 0.54f);
    button.rewardVideoButton = video.Object();

    // Added after the other parts of the face, so that the shade lies over them.
    button.lockLayerRoot = AddSprite(face, "hm_mission_shade").Object();
    AddIcon(*button.lockLayerRoot, "icon_padlock", {1.08f, 1.18f}, 0.5f);
    return button;
}

void AddDay(Handler& handler, float y) {
    SceneObject& card = AddCard(handler.Object(), {0, y}, {kWidth, 4.95f}).Object();
    constexpr float headY = 1.78f;
    handler.dayInfoRoot = card.AddChild("dayInfo", {-3.3f, headY});
    SceneObject& row = AddRow(*handler.dayInfoRoot, {}, 0.18f);
    handler.dayLabel = AddLabel(row, "", {}, Title().Sized(0.85f));
    handler.dayOfTheWeekLabel = AddLabel(row, "", {0, -0.11f}, Heading().Colored(kSoftInk));
    AddLabel(card, "Clear all three to stamp the day!", {4.75f, headY - 0.05f}, Note().Right());

    // The buttons are stored in the order of the missions. Subtracting 1 centres a row of three,
    // at -3.3, 0 and 3.3; another count would need another shift.
    for (int mission = 0; mission < DailyMissions::DAY_MISSION_COUNT; ++mission)
        handler.levelButtons.emplace_back(
            AddLevelButton(handler, card, {3.3f * (mission - 1), -0.6f}, DailyMissions::DifficultyOf(mission)));

    // Reaches from x -1.4 to 4.9, so while it is shown it covers the note about clearing all
    // three, which ends at 4.75.
    handler.unlockLayer = AddPlate(card, {1.75f, headY, -1}, {6.3f, 0.8f}, kPaper).Object();
    AddButton(*handler.unlockLayer, {0.7f, 0},
              {.name = "unlock",
               .caption = "Unlock this day",
               .icon = "icon_video",
               .hue = Hue::Orange,
               .size = {4.8f, 1.05f},
               .onClick = [&] { handler.OnClickRewardVideoForUnlockPastDay(); }});
}

}  // namespace

void RegisterCalendarCellTemplate() { Templates::Register(HolidayCalendarCell::kTemplate, BuildCell); }

void BuildHolidayCalendarScene() {
    auto& handler = AddScreen<Handler>("HolidayCalendarScene");
    handler.rewardVideo = handler.Object().Add<RewardVideoHandler>(handler.ObjectName());
    AddScenery(handler.Object());
    AddMenuTopBar(handler, {.title = "Daily Mission", .onClick = [&] { handler.OnClickBack(); }}).root.SetLocalZ(-10);
    // These are the middles of the panels and depend on their heights. The bar ends at 5.925, the
    // month runs from 5.68 to -3.42 and the day begins at -3.625, which leaves gaps of a little
    // over 0.2. A panel that changes its height needs its neighbours moved.
    AddRewardBar(handler, 7.05f);
    AddMonth(handler, 1.13f);
    AddDay(handler, -6.1f);
}

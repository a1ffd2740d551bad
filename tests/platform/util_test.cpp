/*
 * Checks small helpers that need no game in progress: a singleton component, a bounded history,
 * relative dates, text matching, Base64, stored objects and transform shortcuts. Where a helper
 * has many edge cases, a table pairs inputs with expected results and one loop runs them. The
 * storage test writes through the preferences and reads back, and it depends on its order, because
 * a static switch changes what the serializer accepts halfway through.
 */
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "engine/time/clock.h"
#include "platform/util/aot_safe.h"
#include "platform/util/circular_quene.h"
#include "platform/util/date_time_helper.h"
#include "platform/util/prefs_object.h"
#include "platform/util/prefs_serializer.h"
#include "platform/util/singleton.h"
#include "platform/util/string_ext.h"
#include "platform/util/transform_ext.h"
#include "support/frames.h"

namespace {

using namespace Kestrova;
using namespace std::chrono_literals;

// Counts its Init calls, so that a second initialisation of the surviving instance would show.
struct Keeper final : SingletonComponent<Keeper> {
    void Init() override { ++inits; }
    int inits = 0;
};

TEST(SingletonComponent, IsMadeOnDemandAndItsDoubleIsDestroyed) {
    {
        const Building building;
        EXPECT_EQ(Keeper::Instance().inits, 1);
    }
    // The handle turns false once its component is destroyed, which has happened after one frame.
    // The name checked below proves that the first instance survived, not the twin.
    const Handle<Keeper> twin = SceneObject::Create("twin").Add<Keeper>();
    test::RunFrames();
    EXPECT_FALSE(twin);
    EXPECT_EQ(Keeper::Instance().inits, 1);
    EXPECT_EQ(Keeper::Instance().ObjectName(), "Temp Instance of Keeper");
}

TEST(CircularQuene, KeepsTheNewestAndPopsSafely) {
    CircularQuene<int> history(2);
    for (const int entry : {1, 2, 3}) history.Add(entry);
    // With room for two, adding 3 pushes out 1. The third Pop finds nothing left and returns 0,
    // the default int.
    for (const int expected : {3, 2, 0}) EXPECT_EQ(history.Pop(), expected);
}

TEST(DateTimeHelper, PutsTimesInWords) {
    // A positive span lies in the past, a negative one in the future. Counts are cut, not rounded:
    // 150 s is 2.5 minutes and reads as 2. The two functions draw their limits differently, so 362
    // days are a year for one and 12 months for the other.
    const struct {
        TimeSpan ago;
        const char *friendly, *brief;
    } cases[] = {{0s, "Right Now!", "Seconds"},
                 {-30s, "in 30 seconds", "Seconds from Now"},
                 {80s, "A Minute Ago", "1 Min"},
                 {150s, "2 Minutes Ago", "2 Min"},
                 {-3h, "In 3 Hours", "3 Hrs from Now"},
                 {30h, "Yesterday", "1 Day"},
                 {-240h, "In 10 Days", "10 Days from Now"},
                 {24h * 45, "One Month Ago", "a Month"},
                 {24h * 362, "One Year Ago", "12 Months"},
                 {24h * 800, "2 Years Ago", "2 Years"}};
    for (const auto& c : cases) {
        // This function takes a point in time, the one below takes the span itself.
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Clock::UtcNow() - c.ago), c.friendly);
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(c.ago), c.brief);
    }
    const DateTime wednesday(2026, 3, 11, 15);
    EXPECT_EQ(DateTimeHelper::StartOfWeek(wednesday, 1), DateTime(2026, 3, 9));
    // Day 4 is Thursday. The next one, 12 March, is still ahead of the Wednesday, so the week
    // began six days back, on the 5th, and the hour is dropped.
    EXPECT_EQ(DateTimeHelper::StartOfWeek(wednesday, 4), DateTime(2026, 3, 5));
}

TEST(StringExt, WildcardsMatchWholeTexts) {
    // Case is ignored, a question mark stands for exactly one character even if that is ñ, a star
    // may cover a line break or nothing, and a dot is an ordinary character.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Report.TXT", "*.txt", true}, {"ab", "a?c", false},   {"añc", "a?c", true}, {"a\nbab", "a*ab*", true},
        {"abc", "a.c", false},         {"abcd", "abc", false}, {"", "*", true}};
    for (const auto& [text, wildcard, matches] : cases) EXPECT_EQ(StringExt::Like(text, wildcard), matches) << text;
}

TEST(Encoding, Base64RoundTripsAndRefusesWhatIsNot) {
    // Lengths 0 to 3 cover the possible paddings, such as QQ== for one byte and QUI= for two. The
    // last entry is not valid UTF-8: the codec must work on bytes.
    for (const std::string bytes : {"", "A", "AB", "ABC", "\xff\xfe"})
        EXPECT_EQ(Encoding::FromBase64(Encoding::ToBase64(bytes)), bytes);
    // In turn: a length that is no multiple of four, too much padding, padding in the middle, and
    // a character outside the standard alphabet.
    for (const char* text : {"QUJ", "Q===", "QU=D", "QU-D"}) EXPECT_FALSE(Encoding::FromBase64(text)) << text;
    EXPECT_TRUE(StringExt::IsBase64String(" QUI= "));
    EXPECT_FALSE(StringExt::IsBase64String("QU D"));
}

// Members ties each name to a member pointer and marks it as a property or a field. The lookups by
// name keep the two kinds apart, so words is not found as a property.
struct Score {
    static auto Members() {
        return std::tuple(ObjectExt::Property("points", &Score::points), ObjectExt::Field("words", &Score::words));
    }
    int points = 0;
    std::vector<std::string> words;
};

TEST(StoredObjects, ComeBackFromJsonAndFromTheBinaryForm) {
    const std::vector<std::string> words{"oak", "elm"};
    PrefsUtil::SetObject("words", words);
    EXPECT_EQ(Prefs::GetString("words"), R"(["oak","elm"])");
    EXPECT_EQ(PrefsUtil::GetObject<std::vector<std::string>>("words"), words);
    EXPECT_EQ(PrefsUtil::GetObject<int>("absent"), std::nullopt);

    Score score;
    EXPECT_TRUE(ObjectExt::SetPropValue(score, "points", 7));
    EXPECT_TRUE(ObjectExt::SetFieldValue(score, "words", words));
    EXPECT_FALSE(ObjectExt::HasProperty(score, "words"));
    EXPECT_THROW(PrefsSerializer::Save("score", score), std::invalid_argument);
    // Until this is set, Save refuses a Score by throwing. The switch is static, so it holds for
    // later saves as well.
    PrefsSerializer::handleNonSerializable = true;
    PrefsSerializer::Save("score", score);
    const auto loaded = PrefsSerializer::Load<Score>("score");
    EXPECT_EQ(ObjectExt::GetPropValue<int>(loaded, "points"), 7);
    EXPECT_EQ(loaded.words, words);
}

TEST(TransformExt, MovesOnlyTheNamedCoordinates) {
    using namespace Kestrova::TransformExt;
    SceneObject& stage = test::Stage();
    Camera& camera = *GetChildComponentNamed<Camera>(stage, "cam");
    camera.SetLocalPosition({1, 2, 3});
    SetLocalPositionXY(camera, 4, 5);
    const std::vector steps{1, 2};
    Kestrova::AotSafe::ForEach<float>(&steps, [&](float step) { AddLocalPositionY(camera, step); });
    // x and y are set to 4 and 5, then the integer steps 1 and 2 arrive as floats and raise y to
    // 8; z keeps its 3.
    EXPECT_EQ(camera.LocalPosition(), Vec3(4, 8, 3));
    EXPECT_EQ(GetChildComponentNamed<Camera>(stage, "cam/none"), nullptr);
}

}  // namespace

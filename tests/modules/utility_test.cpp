/*
 * Exercises small helpers with literal input: version comparison, clamping, text queries and
 * hashes, sequences, random draws, scene objects and textures. The tests share no fixture, so each
 * can be read and changed alone. Sequences go through ToList to be read to their end before they
 * are compared. Random results are checked by properties that hold whatever is drawn, or by
 * averages with a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/draw/texture.h"
#include "modules/utility/collection_extensions.h"
#include "modules/utility/comparable_extension.h"
#include "modules/utility/enum_alt.h"
#include "modules/utility/random_extensions.h"
#include "modules/utility/scene_extensions.h"
#include "modules/utility/string_extension.h"
#include "modules/utility/time_extensions.h"
#include "modules/utility/versions.h"
#include "support/frames.h"

namespace {

using namespace VantorModule::Utility;
using namespace EnumerableExtension;
using Numbers = std::vector<int>;

TEST(Versions, DifferingCodesDecideElseTheDottedNumbers) {
    using V = VantorVersion;
    // Codes 5 and 7 give -1 although 2.0.0 is above 1.0.0; with 5 on both sides the dotted numbers
    // decide and give 1. In the long text the v9 is passed over for the first full triple, 1.2.3,
    // and a fourth number does not count.
    const struct {
        V left, right;
        int order;
    } cases[] = {{V("1.2.3"), V("1.10.0"), -1},
                 {V("v9.release-1.2.3-rc1"), V("1.2.3.4"), 0},
                 {V("2.0.0", 5), V("1.0.0", 7), -1},
                 {V("2.0.0", 5), V("1.0.0", 5), 1},
                 {V("2.0.0", 5), V(7), -1},
                 {V("2.0.0", 7), V(7), 0},
                 {V(), V("1.0.0"), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.left.CompareTo(c.right), c.order) << c.left.ToString();
        // Swapping the sides must flip the sign and nothing else, so a row tests both directions.
        EXPECT_EQ(c.right.CompareTo(c.left), -c.order) << c.left.ToString();
    }
    // One side has just dotted numbers and the other just a code, which leaves nothing to compare.
    EXPECT_THROW(V("2.0.0").CompareTo(V(7)), std::logic_error);
    EXPECT_THROW(V("1.2"), std::invalid_argument);
    EXPECT_THROW(V("1.2.99999999999"), std::out_of_range);
    EXPECT_EQ(V("1.4.0", 140).ToString(), "Version: 1.4.0, BundleVersionCode: 140");
}

TEST(Values, CompareByNumberAndClampBetweenCrossedLimits) {
    struct Fruit : EnumAlt<Fruit> {
        Fruit(int val, std::string_view name) : EnumAlt(val, name) {}
    };
    EXPECT_TRUE(Fruit(4, "Fig") == 4 && Fruit(4, "Fig") == EnumAlt<Fruit>(4) && Fruit(4, "Fig") < Fruit(5, "Apple"));
    // The lower limit is tested first: 7 is under 10 and gives 10, though it is over 5 as well,
    // while 12 passes the lower limit and is cut to 5.
    EXPECT_EQ(ComparableExtension::Clamp(7, 10, 5), 10);
    EXPECT_EQ(ComparableExtension::Clamp(12, 10, 5), 5);
    EXPECT_EQ(ComparableExtension::Max(2) + ComparableExtension::Min(3, 1, 2), 3);
}

TEST(Texts, QueriesAreReadLazilyAndSkipBadPieces) {
    // The reversed range 3-1 yields nothing, -3 is read as a negative number, and the open 7- runs
    // up to the limit 9.
    EXPECT_EQ(ToList(StringExtension::QueryToIndices("1,3-5,,3-1,a-3,1-2-3,-3,7-", 0, 9)),
              (Numbers{1, 3, 4, 5, -3, 7, 8, 9}));
    EXPECT_EQ(test::Logged("은 변환할 수 없습니다."), 3);
    // No upper limit is given here, so the test takes the first element and leaves the rest
    // unread.
    EXPECT_EQ(*StringExtension::QueryToIndices("5-").begin(), 5);
    EXPECT_EQ(StringExtension::Hash("abc"), 193485963u);
    // The emoji enters the hash as its two UTF-16 units, not as UTF-8 bytes. A step multiplies by
    // 33 and adds the unit, starting from 5381.
    EXPECT_EQ(StringExtension::Hash("😀"), (5381 * 33 + 0xD83Du) * 33 + 0xDE00);
    for (const auto& [seconds, text] : {std::pair{59, "00:00:59"}, {86400, "24:00:00"}, {86401, "1 days"}})
        EXPECT_EQ(Utility::TimeSpanExtension::ToPrettyString(TimeSpan(seconds)), text);
}

TEST(Collections, SequencesRepeatShuffleAndPick) {
    const Numbers list{1, 2, 3}, none;
    int asked = 0;
    // The condition is asked before an element is given: four refusals let 1, 2, 3, 1 through and
    // the fifth question ends the sequence.
    EXPECT_EQ(ToList(RepeatUntil(list, [&] { return ++asked > 4; })), (Numbers{1, 2, 3, 1}));
    EXPECT_TRUE(CollectionExtension::IsEmpty(RepeatInfinitely(none)));
    EXPECT_TRUE(std::ranges::is_permutation(ToList(CollectionExtension::Shuffle(list)), list));
    // 1 and 3 tie with the key 1, and the earlier element wins.
    EXPECT_EQ(MaxBy(list, [](int n) { return n % 2; }), 1);
    EXPECT_EQ(MinBy(none, std::identity()), std::nullopt);
    EXPECT_EQ(PickRandom(none), std::nullopt);
    EXPECT_TRUE(IsSubsetOf(Numbers{PickRandomOrDefault(list)}, list));
    EXPECT_FALSE(ContainsRange(list, Numbers{3, 4}));
    EXPECT_EQ(Join(list, ", ") + Join(none, ','), "1, 2, 3");
    ForEach(list, [&](int n) { asked = n; });
    EXPECT_EQ(asked, 3);
}

TEST(Collections, NeighboursWrapDefaultOrFail) {
    using namespace ListExtension;
    const Numbers list{1, 2, 3};
    EXPECT_EQ((Numbers{NextOf(list, 1), NextOrFirst(list, 3), NextOrDefault(list, 3)}), (Numbers{2, 1, 0}));
    EXPECT_EQ((Numbers{PrevOf(list, 3), PrevOrLast(list, 1), PrevOrDefault(list, 1)}), (Numbers{2, 3, 0}));
    EXPECT_THROW(NextOf(list, 3), std::invalid_argument);
    // Wrapping helps at the ends of the list; a value that is not in it is still an error.
    EXPECT_THROW(PrevOrLast(list, 9), std::invalid_argument);

    enum class Season { Spring, Autumn = 5 };
    constexpr Season kSeasons[] = {Season::Spring, Season::Autumn};
    // Season{3} is not among the listed values, and that leads to the first one instead of an
    // exception.
    EXPECT_EQ(EnumExtension::NextOrFirst(Season{3}, kSeasons), Season::Spring);
    EXPECT_EQ(EnumExtension::PrevOrLast(Season::Spring, kSeasons), Season::Autumn);
}

TEST(GaussianRandom, HasTheMeanAndDeviationAskedFor) {
    double sum = 0, squares = 0;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) {
        const double deviation = GaussianRandom::Next(10, 2) - 10;
        sum += deviation;
        squares += deviation * deviation;
    }
    // The mean of 5000 draws strays by about 2 / sqrt(5000) = 0.03, so 0.1 leaves room for chance.
    // The mean square should be the variance, 2 * 2 = 4.
    EXPECT_NEAR(sum / kDraws, 0, 0.1);
    EXPECT_NEAR(squares / kDraws, 4, 0.3);
    EXPECT_EQ(GaussianRandom::NextClamped(10, 2, 5, 5), 10);
}

TEST(SceneExtensions, ReachWholeSubtreesAndTrimTextures) {
    SceneObject& root = SceneObject::Create("A");
    SceneObject& child = root.AddChild("B");
    child.SetActive(false);
    TransformExtension::ChangeLayersRecursively(root, "UI");
    // An unknown layer name must leave the subtree as it was, on UI.
    TransformExtension::ChangeLayersRecursively(root, "nowhere");
    EXPECT_EQ(ObjectLayer::Of(child), ObjectLayer::FromName("UI"));
    EXPECT_EQ(TransformExtension::GetFullName(child), "A/B");

    Image image(9, 9);
    image.SetPixel(4, 7, Color::White());
    // Black is opaque, so trimming must keep it beside the white pixel: two pixels of four bytes
    // remain from the 9 by 9 image.
    image.SetPixel(5, 7, Color::Black());
    Texture texture(image);
    Texture2DExtension::Trim(texture);
    EXPECT_EQ(texture.Pixels().Bytes(), (Image::Storage{255, 255, 255, 255, 0, 0, 0, 255}));
}

}  // namespace

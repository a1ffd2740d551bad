#include "engine/draw/paint/shelves.h"

#include <gtest/gtest.h>

#include "engine/draw/capture.h"
#include "engine/draw/paint/color_math.h"

using namespace engine;

namespace {

// Squares that pack four shelves of four to a page, leaving no room.
constexpr int kSide = 256, kPerShelf = 4, kPerPage = 16;

class ShelvesTest : public testing::Test {
protected:
    // Drawing the window makes the graphics context that the pages need.
    ShelvesTest() { Capture::Window(); }

    Shelves::Place Add(int width = kSide, int height = kSide) {
        const std::vector<uint8_t> pixels(size_t(width) * height * kBytesPerPixel);
        return shelves.Add(width, height, pixels.data());
    }

    std::vector<Shelves::Place> Fill(int count) {
        std::vector<Shelves::Place> places;
        for (int index = 0; index < count; ++index) places.push_back(Add());
        return places;
    }

    Shelves shelves{GlTexture::Format::Rgba};
};

}  // namespace

TEST_F(ShelvesTest, AFullPageTakesTheRoomThatWasGivenBack) {
    const std::vector<Shelves::Place> places = Fill(kPerPage);
    EXPECT_FALSE(shelves.HasRoomFor(kSide, kSide));

    shelves.Remove(places[7]);
    ASSERT_TRUE(shelves.HasRoomFor(kSide, kSide));
    const Shelves::Place again = Add();
    EXPECT_EQ(&again.page, &places[7].page);
    EXPECT_EQ(std::pair(again.box.x, again.box.y), std::pair(places[7].box.x, places[7].box.y));
    EXPECT_EQ(shelves.PageCount(), 1u);
}

TEST_F(ShelvesTest, NeighboursGivenBackMakeOneGap) {
    const std::vector<Shelves::Place> places = Fill(kPerPage);
    shelves.Remove(places[2]);
    EXPECT_FALSE(shelves.HasRoomFor(2 * kSide, kSide));
    shelves.Remove(places[1]);
    ASSERT_TRUE(shelves.HasRoomFor(2 * kSide, kSide));
    EXPECT_EQ(Add(2 * kSide, kSide).box.x, places[1].box.x);
}

TEST_F(ShelvesTest, AnEmptiedShelfTakesPicturesOfAnotherHeight) {
    const std::vector<Shelves::Place> places = Fill(kPerPage);
    // Far lower than the shelves there are, so none of them would take it.
    constexpr int kLow = 50;
    for (int index = 0; index < kPerShelf - 1; ++index) shelves.Remove(places[index]);
    EXPECT_FALSE(shelves.HasRoomFor(kSide, kLow));

    shelves.Remove(places[kPerShelf - 1]);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(&Add(kPerShelf * kSide, kLow).page, &places[0].page) << row;
    EXPECT_EQ(shelves.PageCount(), 1u);
}

TEST_F(ShelvesTest, APageThatHoldsNothingMoreIsReleased) {
    const std::vector<Shelves::Place> places = Fill(2 * kPerPage + 1);
    EXPECT_EQ(shelves.PageCount(), 3u);
    for (int index = kPerPage; index < 2 * kPerPage; ++index) shelves.Remove(places[index]);
    EXPECT_EQ(shelves.PageCount(), 2u);

    // The pages left are still whole.
    shelves.Remove(places[0]);
    EXPECT_EQ(&Add().page, &places[0].page);
    EXPECT_EQ(&Add().page, &places.back().page);
}

TEST_F(ShelvesTest, TheSparePageTakesTheFirstPictureThatFindsNoRoom) {
    shelves.MakeSpare();
    ASSERT_TRUE(shelves.HasSpare());
    EXPECT_EQ(shelves.PageCount(), 0u);
    const std::vector<Shelves::Place> places = Fill(kPerPage);
    EXPECT_FALSE(shelves.HasSpare());
    EXPECT_EQ(shelves.PageCount(), 1u);

    // A page that holds nothing more is kept as the spare, and is the next one to open.
    const GlTexture* const page = &places[0].page;
    for (const Shelves::Place& place : places) shelves.Remove(place);
    EXPECT_EQ(shelves.PageCount(), 0u);
    EXPECT_TRUE(shelves.HasSpare());
    EXPECT_EQ(&Add().page, page);
    EXPECT_FALSE(shelves.HasSpare());
}

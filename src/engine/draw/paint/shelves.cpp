/*
 * Packs pictures into square pages by cutting a page's rows into shelves and a shelf's width into
 * runs, with the free room kept as sorted gaps. Find picks a spot, Add takes that room out of the
 * gaps and writes the pixels, and Remove gives it back, returning an emptied shelf to the page's
 * rows. A spot holds indices, so it is good only until pages, shelves or gaps change.
 */
#include "engine/draw/paint/shelves.h"

#include <algorithm>

namespace engine {
namespace {

// Pictures of about one height share a shelf.
constexpr int kHeightStep = 16;

// Rounds up to a multiple of the step: 17 gives 32, while 16 stays 16.
int ShelfHeightFor(int height) { return (height + kHeightStep - 1) / kHeightStep * kHeightStep; }

template <typename Gaps>
std::optional<size_t> FirstFit(const Gaps& gaps, int length) {
    const auto gap = std::ranges::find_if(gaps, [&](const auto& gap) { return gap.length >= length; });
    return gap == gaps.end() ? std::nullopt : std::optional(size_t(gap - gaps.begin()));
}

// Cuts from the front of the gap: 30 out of {0, 1024} returns 0 and leaves {30, 994}. A used-up
// gap is erased, which shifts the indices after it.
template <typename Gaps>
int Take(Gaps& gaps, size_t index, int length) {
    auto& gap = gaps[index];
    const int start = gap.start;
    gap.start += length;
    gap.length -= length;
    if (gap.length == 0) gaps.erase(gaps.begin() + index);
    return start;
}

// Joined to the gaps beside it.
template <typename Gaps>
void Give(Gaps& gaps, int start, int length) {
    auto next = std::ranges::find_if(gaps, [&](const auto& gap) { return gap.start > start; });
    // The later gap is absorbed first, so that the earlier one can take in the joined length. With
    // gaps {0, 10} and {30, 994}, giving back 20 from 10 leaves the single gap {0, 1024}.
    if (next != gaps.end() && start + length == next->start) {
        length += next->length;
        next = gaps.erase(next);
    }
    if (next != gaps.begin() && std::prev(next)->start + std::prev(next)->length == start) {
        std::prev(next)->length += length;
        return;
    }
    gaps.insert(next, {start, length});
}

// Relies on Give joining neighbours; two touching gaps would not be recognised as a whole.
template <typename Gaps>
bool IsWhole(const Gaps& gaps) {
    return gaps.size() == 1 && gaps[0].start == 0 && gaps[0].length == Shelves::kPageSize;
}

}  // namespace

Shelves::Place Shelves::Add(int width, int height, const uint8_t* pixels) {
    const int shelfHeight = ShelfHeightFor(height);
    std::optional<Spot> spot = Find(width, shelfHeight);
    if (!spot) {
        if (!spare) MakeSpare();
        // The move leaves `spare` null, so a further page needs a new texture.
        pages.push_back(Page{std::move(spare), {}, {{0, kPageSize}}});
        spot = Spot{pages.size() - 1, std::nullopt, 0};
    }

    Page& page = pages[spot->page];
    if (!spot->shelf) {
        const int top = Take(page.freeRows, spot->gap, shelfHeight);
        page.shelves.push_back(Shelf{top, shelfHeight, {{0, kPageSize}}});
        spot->shelf = page.shelves.size() - 1;
        spot->gap = 0;
    }
    Shelf& shelf = page.shelves[*spot->shelf];
    // The box has the picture's true height, not the shelf's rounded one. Its y is the shelf's
    // top, by which Remove finds the shelf again.
    const PixelBox box{Take(shelf.free, spot->gap, width), shelf.top, width, height};
    page.texture->Write(box, pixels);
    return {*page.texture, box};
}

bool Shelves::HasRoomFor(int width, int height) const { return Find(width, ShelfHeightFor(height)).has_value(); }

void Shelves::Remove(const Place& place) {
    // The texture's address identifies the page; it stays the same when the vector moves its
    // pages.
    const auto page = std::ranges::find_if(pages, [&](const Page& page) { return page.texture.get() == &place.page; });
    const auto shelf =
        std::ranges::find_if(page->shelves, [&](const Shelf& shelf) { return shelf.top == place.box.y; });
    Give(shelf->free, place.box.x, place.box.width);
    if (!IsWhole(shelf->free)) return;

    // An empty shelf's rows may take pictures of another height.
    Give(page->freeRows, shelf->top, shelf->height);
    page->shelves.erase(shelf);
    if (!page->shelves.empty()) return;
    // If there is a spare already, the texture is destroyed with its page.
    if (!spare) spare = std::move(page->texture);
    pages.erase(page);
}

void Shelves::MakeSpare() {
    if (!spare) spare = std::make_unique<GlTexture>(kPageSize, kPageSize, format, nullptr);
}

std::optional<Shelves::Spot> Shelves::Find(int width, int shelfHeight) const {
    for (size_t pageIndex = 0; pageIndex < pages.size(); ++pageIndex) {
        const std::vector<Shelf>& shelves = pages[pageIndex].shelves;
        for (size_t shelfIndex = 0; shelfIndex < shelves.size(); ++shelfIndex) {
            const Shelf& shelf = shelves[shelfIndex];
            // A shelf of 48 takes rounded heights of 48 and 32 but not 16, which would waste two
            // thirds of its rows.
            if (shelf.height < shelfHeight || shelf.height >= 2 * shelfHeight) continue;
            if (const auto gap = FirstFit(shelf.free, width)) return Spot{pageIndex, shelfIndex, *gap};
        }
    }
    for (size_t pageIndex = 0; pageIndex < pages.size(); ++pageIndex)
        if (const auto gap = FirstFit(pages[pageIndex].freeRows, shelfHeight))
            return Spot{pageIndex, std::nullopt, *gap};
    return std::nullopt;
}

}  // namespace engine

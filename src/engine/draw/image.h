#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// Makes the elements of a new container without clearing them, for bytes that are all to be written over: the first
// touch of a large block's memory is what costs, and clearing it first would take that on a single thread.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

// Pixels in memory: RGBA bytes with straight alpha, rows from the top.
class Image {
public:
    using Storage = std::vector<uint8_t, UnclearedAllocator<uint8_t>>;

    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());
    // Its bytes are undefined until each has been written.
    static Image ToOverwrite(int width, int height);

    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    // Throw std::out_of_range outside the image.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    Storage& Bytes() { return bytes; }
    const Storage& Bytes() const { return bytes; }

private:
    int width = 0;
    int height = 0;
    Storage bytes;
};

#include "modules/meshes/texture_tools.h"

#include "engine/loop/application.h"
#include "platform/diagnostics/debugger.h"

namespace Core::KSTool {
namespace {

void DrawScaled(const Image& source, Image& target, glm::ivec2 corner, glm::ivec2 size) {
    if (source.Bytes().empty()) return;
    for (int y = 0; y < size.y; ++y) {
        // Sampling counts rows from the bottom, images from the top.
        const int sourceY = source.Height() - 1 - (size.y - 1 - y) * source.Height() / size.y;
        for (int x = 0; x < size.x; ++x)
            target.SetPixel(corner.x + x, corner.y + y, source.Pixel(x * source.Width() / size.x, sourceY));
    }
}

}  // namespace

std::shared_ptr<Texture> CreateDummyTexture(int width, int height, Color color) {
    return std::make_shared<Texture>(Image(width, height, color));
}

Vec2 GetScreenPixelSize() { return Display::Size(); }

void MergeTexture2D(Texture& target, std::span<const std::shared_ptr<Texture>> textures, int xCount, int yCount) {
    Image merged(target.Pixels().Width(), target.Pixels().Height());
    const int64_t cellCount = int64_t{std::max(xCount, 0)} * std::max(yCount, 0);
    Debugger::Assert(std::ssize(textures) <= cellCount, "KSTool.MergeTexture2D has more textures than cells");

    for (int i = 0; i < std::ssize(textures) && i < cellCount; ++i) {
        const glm::ivec2 cell(merged.Width() / xCount, merged.Height() / yCount);
        const glm::ivec2 corner(i % xCount * cell.x, merged.Height() - (yCount - i / xCount) * cell.y);
        if (Debugger::Assert(textures[i] != nullptr)) DrawScaled(textures[i]->Pixels(), merged, corner, cell);
    }
    target.SetPixels(std::move(merged));
}

void ConvertToNonTransparent(Texture& texture) {
    Image image = texture.Pixels();
    for (size_t alpha = 3; alpha < image.Bytes().size(); alpha += 4) image.Bytes()[alpha] = 255;
    texture.SetPixels(std::move(image));
}

Color32 UIntToColor(uint32_t value) {
    const auto byteAt = [&](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

uint32_t ColorToUInt(Color32 color) { return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b; }

}  // namespace Core::KSTool

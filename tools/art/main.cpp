// make-atlas ART_FOLDER EMOJI_FONT RESOURCE_FOLDER: writes the sprites, their index and the window icon.

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <iostream>
#include <map>

#include "sources.h"
#include "sprite_files.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Runs job for each index below count on four threads. The workers draw from one counter, so no
// index is handed out twice and a slow job holds up only its own worker. Jobs run at the same time
// and may write only to what belongs to their index.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::array<std::future<void>, 4> workers;
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // An exception ends this worker alone; the others go on until the counter reaches
            // count.
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    // get() rethrows what a job threw. The futures come from std::async, so their destructors
    // still wait for the remaining workers, which use `next` and `job` by reference.
    for (auto& worker : workers) worker.get();
}

std::vector<fs::path> FindFiles(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting gives the sprites the same order on each
    // run.
    std::ranges::sort(files);
    return files;
}

std::vector<Sprite> RenderAll(const fs::path& folder, const fs::path& emojiFont) {
    const auto drawings = FindFiles(folder, ".svg");
    // Sized beforehand, so that each worker assigns its own element and the vector never grows
    // under them.
    std::vector<Sprite> sprites(drawings.size());
    InParallel(drawings.size(), [&](std::size_t i) { sprites[i] = RenderSvg(drawings[i]); });
    for (const fs::path& list : FindFiles(folder / "emoji", ".txt"))
        std::ranges::move(RenderEmojiList(list, emojiFont), std::back_inserter(sprites));
    return sprites;
}

// Names become file names and index keys, so a second sprite of the same name would overwrite the
// first.
void RequireUniqueNames(const std::vector<Sprite>& sprites) {
    std::map<std::string, fs::path> sources;
    for (const Sprite& sprite : sprites)
        if (const auto [first, isNew] = sources.emplace(sprite.name, sprite.source); !isNew)
            throw std::runtime_error("sprite '" + sprite.name + "' comes from both " + first->second.string() +
                                     " and " + sprite.source.string());
}

void MakeAtlas(const fs::path& folder, const fs::path& emojiFont, const fs::path& resources) {
    const auto sprites = RenderAll(folder, emojiFont);
    RequireUniqueNames(sprites);

    // Comes after rendering and the name check, so a bad drawing leaves the previous sprites in
    // place. Emptying the folder drops the files of sprites that are gone.
    fs::remove_all(resources / "sprites");
    fs::create_directories(resources / "sprites");
    InParallel(sprites.size(), [&](std::size_t i) { WritePixels(sprites[i], resources / "sprites"); });
    RenderSvg(folder / "kit/app_icon.svg", 1).image.WritePng(resources / "icon.png");
    WriteIndex(sprites, resources / "sprites");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make-atlas ART_FOLDER EMOJI_FONT RESOURCE_FOLDER\n";
        return 2;
    }
    try {
        MakeAtlas(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "make-atlas: " << error.what() << '\n';
        return 1;
    }
}

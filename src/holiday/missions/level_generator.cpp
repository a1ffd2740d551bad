/*
 * Builds a board from randomly drawn words of one category. Generate picks the configuration,
 * LayOut draws and places words until an attempt succeeds, and the gaps are then filled before the
 * letters pass through WWConverter together with the word cells.
 */
#include "holiday/missions/level_generator.h"

#include "data/levels/data_container.h"
#include "modules/kit/ks_tool.h"
#include "platform/util/singleton.h"
#include "play/filter/word_layout.h"
#include "play/filter/ww_converter.h"

namespace HolidayMode::LevelGenerator {
namespace {

using Words = std::vector<std::string>;

// From the whole category. Only a word that is wider than the board makes one fail.
constexpr int kAttempts = 10;

Words Draw(const Words& pool, int count) {
    Words pick;
    // Drawing goes on while the callback returns true. A pool of 4 words asked for 5 gives 4.
    KSCommon::KSTool::ExecuteForEachRandomIndex(0, std::ssize(pool) - 1, [&](int index) {
        pick.push_back(pool[index]);
        return std::ssize(pick) < count;
    });
    return pick;
}

bool GenerateHolidayMissionInternal(WordLayout& layout, const Words& pool, const Configuration& config) {
    // Starts a fresh board, so one layout object can serve every attempt.
    layout.InitLetterBoard(config.boardSize, config.boardHeight);
    return layout.PlaceInRows(Draw(pool, config.keywordCount()), std::array{config.high, config.low});
}

// The pool is a copy, because words may be erased from it below.
WordLayout LayOut(Words pool, const Configuration& config) {
    WordLayout layout;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (GenerateHolidayMissionInternal(layout, pool, config)) return layout;

    std::erase_if(
        pool, [&](const std::string& word) { return std::ssize(Data::Keyword{word}.Letters()) > config.boardSize; });
    // The result is not checked: the layout is returned with whatever words it holds.
    GenerateHolidayMissionInternal(layout, pool, config);
    return layout;
}

}  // namespace

Data::Level Generate(int catIdx, GameUtility::DIFFICULTY difficulty) {
    const Configuration& config = ConfigOf(difficulty);
    WordLayout layout = LayOut(Root::Data().categories.at(catIdx).keywords, config);
    layout.Fill();

    Data::Level level;
    // Takes the words that were placed, not those drawn, so the list matches the board.
    level.keywords = layout.Placed();
    level.size = config.boardSize;
    level.board = Singleton<WWConverter>::Instance().Confirmation(layout.LetterBoard(), config.boardSize,
                                                                  config.boardHeight, layout.WordCells());
    return level;
}

}  // namespace HolidayMode::LevelGenerator

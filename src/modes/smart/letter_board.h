#pragma once

#include "modes/smart/clue_letter.h"
#include "modes/smart/rolling_area.h"
#include "play/board/square_board.h"

namespace SmartMode {

// A square board with clue letters and rolling areas. Its level is stored scrambled: a word's location names the cells
// that it lies on once the areas are turned the right way.
class LetterBoard final : public SquareBoard {
public:
    // Objects and areas that make no sense are logged and left out.
    void Load(const Data::Level& level) override;
    void ResetBoard() override;
    // A turn may bring any tile of an area into a word that touches it, so none of them is pure.
    void CheckAndSavePureLetter(const std::vector<Data::Keyword>& words) override;
    Letter* TileMeantFor(Point cell) const override;

    const std::vector<Handle<RollingArea>>& RollingAreas() const { return rollingAreas; }
    // The cells take the tiles that the area's turn has brought.
    void ApplyArea(const RollingArea& area);

    // Counts down the clues on a found word, and calls back when their effects have ended.
    void CheckClueLetter(const Tiles& found, Action callback);
    // The same without effects, for a word that was found on an earlier visit.
    void RecoverClueCounts(const Data::Keyword& found);

private:
    Letter& CreateLetter(char character, int index, SceneObject& parent) override;
    Letter& CreateObjectLetter(char character, int index, const Data::ObjectInfo& info);
    void CreateArea(const Data::AreaInfo& info, const Data::Level& level);
    void KeepBadgesClearOfHub(const RollingArea& area);
    void PrintLetterIdx() const;

    std::map<std::string, Data::ObjectInfo> objectInfos;
    // Those whose count has not reached 0.
    std::vector<Handle<ClueLetter>> clueLetters;
    std::vector<Handle<RollingArea>> rollingAreas;
    // The tile of each cell when every area is turned the right way.
    Tiles solvedLetters;
    Scope clueEffects;
};

}  // namespace SmartMode

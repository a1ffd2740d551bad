#include "modes/smart/game_manager.h"

#include "play/session/stage_log.h"

namespace SmartMode {

std::string GameManager::StageName() const {
    return StageLog::StageName("003_SMARTMODE", 0, PackageData().name, level.levelIdx, LevelData().author);
}

void GameManager::OnBoardsLoaded() {
    for (const Data::Keyword& word : WordBoard().Words())
        if (!WordBoard().Found().Match(word.Letters())) Board().RecoverClueCounts(word);
}

bool GameManager::TakePress(const Ray& ray) {
    const BoxCollider* hit = Raycast(ray);
    for (const auto& area : Board().RollingAreas()) {
        if (area->IsRolling() && area->Bounds().Contains(Vec2(ray.world))) return true;
        if (area->hub == hit) {
            TurnArea(*area);
            return true;
        }
    }
    return WordSearchGame::TakePress(ray);
}

void GameManager::TurnArea(RollingArea& area) {
    TakeLinesOffTiles(area);
    area.Rolling([this, &area, endAnimation = gate.BeginAnimation()] {
        // A drag that began meanwhile over the area's cells would name other letters from now on. One elsewhere goes
        // on.
        const auto held = HeldSelection();
        const auto isInArea = [&](const Handle<Letter>& tile) { return area.Holds(*tile); };
        if (held && std::ranges::any_of(held->tiles, isInArea)) DropDrag();
        Board().ApplyArea(area);
        endAnimation();
    });
}

// Carried off by its first tile, a line would lie over letters that it never marked, or beside the board. A word that
// lies wholly in the area turns with it; every other line keeps its cells, and waits for its letters to come back.
void GameManager::TakeLinesOffTiles(RollingArea& area) {
    const auto isInArea = [&](const Handle<Letter>& tile) { return area.Holds(*tile); };
    for (const auto& line : uiManager->marking->lines->MarkedLines()) {
        const auto* carrier = line->Parent()->Get<Letter>();
        if (!carrier || !area.Holds(*carrier)) continue;
        const bool turnsAlong =
            std::ranges::all_of(line->MarkedLetters(), isInArea) && SpellsAWord(line->MarkedLetters());
        line->SetParent(turnsAlong ? area.rootOfLetters.Get() : &Board().Object());
    }
}

// Not so under the line of an earlier visit's find, while its area is turned the wrong way.
bool GameManager::SpellsAWord(const Tiles& tiles) const {
    std::string text;
    for (const auto& tile : tiles) text += tile->Text();
    return std::ranges::any_of(WordBoard().Words(), [&](const Data::Keyword& word) { return word.Letters() == text; });
}

void GameManager::MatchSelection(const Selection& selection) {
    for (const auto& area : Board().RollingAreas()) {
        const auto isOnItsWay = [&](const Handle<Letter>& tile) { return area->IsRolling() && area->Holds(*tile); };
        if (std::ranges::any_of(selection.tiles, isOnItsWay)) return DropMarking();
    }
    WordSearchGame::MatchSelection(selection);
}

void GameManager::ProcessMarkingSuccess(KeywordBase& matchedKeyword, const Tiles& tiles, bool isReverse) {
    WordSearchGame::ProcessMarkingSuccess(matchedKeyword, tiles, isReverse);
    Board().CheckClueLetter(tiles, gate.BeginAnimation());
}

}  // namespace SmartMode

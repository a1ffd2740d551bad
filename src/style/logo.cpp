/*
 * Lays out two words of letter tiles and defines their animations. AddWord appends each tile with
 * its resting height to one shared list, whose order sets the tilts, the stagger and which tiles
 * carry the ornaments. The animations are built from copies of that list when a state is played.
 */
#include "style/logo.h"

#include "style/pieces.h"

namespace style {
namespace {

constexpr float kTileSide = 1.72f;
constexpr float kPitch = 1.85f;
constexpr float kStagger = 0.06f;
// One per letter over both words, 5 + 4; a longer name needs more entries.
constexpr float kTilts[] = {6, -3, 2, -5, 4, -4, 2, -6, 4};

struct LogoTile {
    Handle<SceneObject> object;
    float restY;
};
using LogoTiles = std::vector<LogoTile>;

void AddWord(SceneObject& root, std::string_view word, float y, Hue hue, LogoTiles& tiles) {
    // Centres the word: five letters start at -3.7, four at -2.775. The word must not be empty, as
    // its size is unsigned.
    float x = -kPitch * (word.size() - 1) / 2;
    for (const char letter : word) {
        SceneObject& tile = AddTile(root, {x, y}, kTileSide, std::string(1, letter), hue).root;
        tile.SetLocalRotation(kTilts[tiles.size()]);
        tiles.push_back({tile, y});
        x += kPitch;
    }
}

// Tiles are shrunk and raised as soon as this runs, before the sequence advances. The ninth starts
// at 0.48 and lands at 0.98 seconds.
Sequence DropIn(Animator& animator, const LogoTiles& tiles) {
    const Sequence drop(animator);
    float start = 0;
    for (const auto& [tile, restY] : tiles) {
        tile->SetLocalScale(0);
        tile->SetLocalY(restY + 1.2f);
        drop.Insert(start, tile->ScaleTo(1, 0.3f).SetEase(Ease::OutBack));
        drop.Insert(start, tile->LocalMoveYTo(restY, 0.5f).SetEase(Ease::OutBounce));
        start += kStagger;
    }
    return drop;
}

Sequence Ripple(Animator& animator, const LogoTiles& tiles) {
    const Sequence ripple(animator);
    // The wait is part of the loop, so it comes before every ripple. Each tile goes up and back,
    // ending at rest for the next pass.
    float start = 3.5f;
    for (const auto& [tile, restY] : tiles) {
        ripple.Insert(start, tile->LocalMoveYTo(restY + 0.22f, 0.2f).Loops(2, LoopType::Yoyo));
        start += kStagger;
    }
    return ripple.Loops(Tween::kForever);
}

}  // namespace

Logo AddLogo(SceneObject& parent, Place at) {
    SceneObject& root = parent.AddChild("logo", at);
    LogoTiles tiles;
    AddWord(root, "GLYPH", 1.03f, Hue::Paper, tiles);
    AddWord(root, "WOOD", -1.03f, Hue::Orange, tiles);

    // Tile 4 is the H and tile 0 the G. As their children, the ornaments move with them.
    AddIcon(*tiles[4].object, "sprig", {0.45f, 1.22f}, 1.1f).SetLocalRotation(-16);
    Sprite& hat = AddSprite(*tiles[0].object, "santa_hat", {-0.05f, 1.28f});
    hat.SetLocalRotation(12);
    hat.SetActive(false);

    Animator& animator = root.Add<Animator>();
    animator.Define("ripple", [&animator, tiles] { return Ripple(animator, tiles); });
    animator.Define("play", [&animator, tiles] {
        return DropIn(animator, tiles).OnComplete([&animator] { animator.Play("ripple"); });
    });
    return {root, animator, hat.Object()};
}

}  // namespace style

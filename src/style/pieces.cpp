/*
 * Builds the visuals of the screens from sprites and labels hung under a parent object. The simple
 * builders all end in AddSprite: a pill is a plate whose radius is half its shorter side, and a
 * plate is a stretched rounded sprite. The compound ones, apart from the header, make a root
 * object first and set their parts around its origin. Card and Gauge resize their parts through
 * handles, so these must be set before SetSize or SetShare is called.
 */
#include "style/pieces.h"

#include "style/row.h"

namespace style {
namespace {

// The blur of the shadow's picture reaches this far beyond the shape that casts it.
constexpr float kShadowSpread = 0.375f;
constexpr float kGaugeRim = 0.08f;

// The drawn corner nearest above the wanted one, in sprite units: scaling it down a little keeps it crisp.
int DrawnRadiusFor(float radius) {
    for (const int drawn : {5, 10, 15, 20, 25, 30, 35, 40})
        if (drawn >= radius * kSpriteUnitsPerWorldUnit) return drawn;
    // Anything above 40 gets this one, even a corner beyond 50, which AddPlate then enlarges: 60
    // units give a border scale of 1.2.
    return 50;
}

// Takes the rim off on both sides of each axis: a track of 7 by 0.72 leaves 6.84 by 0.56 for the
// fill.
Vec2 FullFillSize(const Sprite& track) { return track.Size() - 2 * kGaugeRim; }

}  // namespace

Sprite& AddSprite(SceneObject& parent, std::string_view name, Place at) {
    return parent.AddChild(std::string(name), at).Add<Sprite>(name);
}

Sprite& AddSprite(SceneObject& parent, std::string_view name, Place at, Vec2 size, Color color) {
    return parent.AddChild(std::string(name), at).Add<Sprite>(name, size, color);
}

Sprite& AddIcon(SceneObject& parent, std::string_view name, Place at, float side, Color color) {
    const SpriteInfo* info = SpriteInfo::Find(name);
    // The longer side becomes 1, so a picture twice as wide as high gives {1, 0.5} and keeps its
    // proportions inside the square. A name that is not found gets the whole square.
    const Vec2 shape = info ? info->size / std::max(info->size.x, info->size.y) : Vec2(1);
    return AddSprite(parent, name, at, shape * side, color);
}

Sprite& AddPlate(SceneObject& parent, Place at, Vec2 size, Color color, float radius) {
    const int drawn = DrawnRadiusFor(radius);
    Sprite& plate = AddSprite(parent, "round_" + std::to_string(drawn), at, size, color);
    // Brings the drawn corner to the wanted one: 32 units pick the sprite drawn with 35 and scale
    // its border by about 0.91.
    plate.borderScale = radius * kSpriteUnitsPerWorldUnit / drawn;
    return plate;
}

Sprite& AddPill(SceneObject& parent, Place at, Vec2 size, Color color) {
    return AddPlate(parent, at, size, color, std::min(size.x, size.y) / 2);
}

Sprite& AddDisc(SceneObject& parent, Place at, float diameter, Color color) {
    const char* name = diameter <= 0.6f ? "dot" : diameter <= 1.8f ? "circle" : "circle_large";
    return AddSprite(parent, name, at, Vec2(diameter), color);
}

Sprite& AddDivider(SceneObject& parent, Place at, float width) {
    return AddSprite(parent, "white", at, {width, 0.042f}, kLine);
}

void Card::SetSize(Vec2 size) {
    sheet->SetSize(size);
    // The spread is added on both sides, so the shadow is 0.75 wider and higher than the sheet.
    shadow->SetSize(size + 2 * kShadowSpread);
}

Card& AddCard(SceneObject& parent, Place at, Vec2 size, Color color) {
    SceneObject& root = parent.AddChild("card", at);
    Card& card = root.Add<Card>();
    card.shadow = AddSprite(root, "shadow", {0, -0.14f}, size, kNight.WithAlpha(0.35f));
    card.sheet = AddPlate(root, {}, size, color, Card::kRadius);
    // Both parts were made at the bare size; this widens the shadow and needs both handles set.
    card.SetSize(size);
    return card;
}

Header AddHeader(Card& card, std::string title, Hue hue, float height) {
    const Vec2 size = card.Size();
    // The offset puts the band's top edge on the card's: on a card 10 high, a band of 1.5 is
    // centred at 4.25 and ends at 5. It is worked out once, from the card's size at this moment.
    Sprite& band = AddSprite(card.Object(), HueSprite("header", hue), {0, (size.y - height) / 2}, {size.x, height});
    const Type type = Title().Sized(std::min(height * 0.46f, 0.72f)).On(hue).Fitted(size.x - 2.6f);
    return {band, AddLabel(band.Object(), std::move(title), {0, 0.02f}, type)};
}

Badge AddBadge(SceneObject& parent, Place at, std::string text, Color color) {
    SceneObject& root = parent.AddChild("badge", at);
    AddDisc(root, {}, 0.74f);
    // Smaller than the white disc by 0.12, which leaves a ring 0.06 wide.
    AddDisc(root, {}, 0.62f, color);
    return {root, AddLabel(root, std::move(text), {}, Title().Sized(0.4f).Colored(kWhite).Fitted(0.52f))};
}

Price AddPrice(SceneObject& parent, Place at, std::string amount, const TextStyle& type) {
    // The parts are added at the origin because the row sets their x itself, and does so again
    // when the number changes its width. Gap and coin follow the text size.
    SceneObject& root = AddRow(parent, at, type.size * 0.18f);
    root.SetName("price");
    Sprite& coin = AddIcon(root, "icon_coin", {}, type.size * 1.2f);
    return {root, coin, AddLabel(root, std::move(amount), {}, type)};
}

CoinPlate AddCoinPlate(SceneObject& parent, Place at) {
    SceneObject& root = parent.AddChild("coins", at);
    Sprite& plate = AddPill(root, {}, kCoinPlateSize);
    // The coin's centre lies 0.36 in from the left end, at -0.99. Being 1 wide, it sticks out of
    // the pill by 0.14.
    Sprite& coin = AddIcon(root, "icon_coin", {0.36f - kCoinPlateSize.x / 2, 0}, 1);
    return {root, plate, coin, AddLabel(root, "0", {0.36f, 0}, Heading().Sized(0.5f).Colored(kWhite).Fitted(1.45f))};
}

Medal AddMedal(SceneObject& parent, Place at, float diameter, std::string_view picture) {
    SceneObject& root = parent.AddChild("medal", at);
    Sprite& rosette = AddIcon(root, "rosette", {}, diameter);
    return {root, rosette, AddIcon(root, picture, {0, diameter * 0.01f}, diameter * 0.52f)};
}

Tile AddTile(SceneObject& parent, Place at, float side, std::string letter, Hue hue) {
    SceneObject& root = parent.AddChild("tile", at);
    // The lip hangs below the square face.
    Sprite& face = AddIcon(root, HueSprite("tile", hue), {0, -side * 0.04f}, side * 1.1f);
    return {root, face, AddLabel(root, std::move(letter), {}, Title().Sized(side * 0.72f).On(hue))};
}

void Gauge::SetShare(float share) {
    const Vec2 full = FullFillSize(*track);
    fill->SetActive(share > 0);
    // A small share is held at the fill's height, where the two round ends meet: in a gauge of 7
    // by 0.72, a share of 0.05 would be 0.34 wide and becomes 0.56. The clamp needs a track at
    // least as wide as it is high.
    fill->SetSize({std::clamp(full.x * share, full.y, full.x), full.y});
}

Gauge& AddGauge(SceneObject& parent, Place at, Vec2 size, Hue hue) {
    SceneObject& root = parent.AddChild("gauge", at);
    Gauge& gauge = root.Add<Gauge>();
    gauge.track = AddPill(root, {}, size, kNight);
    const Vec2 full = FullFillSize(*gauge.track);
    gauge.fill = AddSprite(root, HueSprite("bar", hue), {-full.x / 2, 0}, full);
    // With the pivot on the left, SetShare changes only the width and the left end stays at the
    // rim.
    gauge.fill->pivot = Pivot::Left;
    gauge.fill->borderScale = full.y / 0.5f;
    const float textSize = std::max(kSmallestText, size.y * 0.54f);
    // Clear of the rounded ends, where the text would touch the rim.
    gauge.label = AddLabel(root, "", {}, Heading().Sized(textSize).Light().Fitted(full.x - full.y));
    return gauge;
}

}  // namespace style

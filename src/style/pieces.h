// Things to look at: pictures, plates, cards, badges, medals and bars.
#pragma once

#include "engine/draw/sprite.h"
#include "style/text.h"

namespace style {

// At the picture's own size, or stretched to the given one. The object is named after the picture.
Sprite& AddSprite(SceneObject& parent, std::string_view name, Place at = {});
Sprite& AddSprite(SceneObject& parent, std::string_view name, Place at, Vec2 size, Color color = kWhite);
// Fitted into a square. An empty name leaves the square to be filled by SetSprite.
Sprite& AddIcon(SceneObject& parent, std::string_view name, Place at = {}, float side = 1, Color color = kWhite);

// Flat shapes. They keep their corners when resized.
Sprite& AddPlate(SceneObject& parent, Place at, Vec2 size, Color color = kMist, float radius = 0.32f);
Sprite& AddPill(SceneObject& parent, Place at, Vec2 size, Color color = kGlass);
Sprite& AddDisc(SceneObject& parent, Place at, float diameter, Color color = kWhite);
Sprite& AddDivider(SceneObject& parent, Place at, float width);

// A sheet of paper over a soft shadow. What is on it goes under `card.Object()`.
class Card final : public Component {
public:
    static constexpr float kRadius = 0.5f;

    Vec2 Size() const { return sheet->Size(); }
    void SetSize(Vec2 size);

    Handle<Sprite> shadow, sheet;
};
Card& AddCard(SceneObject& parent, Place at, Vec2 size, Color color = kPaper);

// A coloured band with a title across the top of a card. It stays where it is when the card is resized.
constexpr float kHeaderHeight = 1.5f;
struct Header {
    Sprite& band;
    Label& title;
};
Header AddHeader(Card& card, std::string title, Hue hue = Hue::Blue, float height = kHeaderHeight);

// A red disc in a white ring for the corner of a button: "!" or a count.
struct Badge {
    SceneObject& root;
    Label& label;
};
Badge AddBadge(SceneObject& parent, Place at, std::string text = "!", Color color = kRed);

// A coin and a number, centred together whatever the number becomes.
struct Price {
    SceneObject& root;
    Sprite& coin;
    Label& amount;
};
Price AddPrice(SceneObject& parent, Place at, std::string amount, const TextStyle& type = Heading());

// The look of the coin counter: a coin on the left end of a glass pill.
inline const Vec2 kCoinPlateSize{2.7f, 0.84f};
struct CoinPlate {
    SceneObject& root;
    Sprite& plate;
    Sprite& coin;
    Label& amount;
};
CoinPlate AddCoinPlate(SceneObject& parent, Place at = {});

// A picture in a golden rosette.
struct Medal {
    SceneObject& root;
    Sprite& rosette;
    Sprite& picture;
};
Medal AddMedal(SceneObject& parent, Place at, float diameter, std::string_view picture = {});

// A chunky letter tile, as in the logo.
struct Tile {
    SceneObject& root;
    Sprite& face;
    Label& letter;
};
Tile AddTile(SceneObject& parent, Place at, float side, std::string letter, Hue hue = Hue::Paper);

// A progress bar: a dark track, a glossy fill whose pivot is its left end, and a white label over both. It starts
// full, so that whoever drives `fill` directly can read its whole size.
class Gauge final : public Component {
public:
    // From 0 to 1. The fill keeps its round ends.
    void SetShare(float share);

    Handle<Sprite> track, fill;
    Handle<Label> label;
};
Gauge& AddGauge(SceneObject& parent, Place at, Vec2 size = {7, 0.72f}, Hue hue = Hue::Green);

}  // namespace style

#include "canvas.h"

void test::UseTestAtlas() {
    Image page(160, 40, kWhite);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            page.SetPixel(40 + x, y, y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite));
            page.SetPixel(80 + x, y, x >= 10 && x < 30 && y >= 10 && y < 30 ? kGreen : kRed);
            page.SetPixel(120 + x, y, x < 20 ? Color{0.5f, 0.5f, 0.5f, 0.5f} : Color::Clear());
        }
    }
    PutResource("sprites/test.png", page.EncodePng());
    PutResource("sprites/index.json", R"({"pages": ["sprites/test.png"], "sprites": {
        "white":     {"page": 0, "rect": [0, 0, 40, 40],   "size": [80, 80]},
        "quarters":  {"page": 0, "rect": [40, 0, 40, 40],  "size": [80, 80]},
        "framed":    {"page": 0, "rect": [80, 0, 40, 40],  "size": [80, 80], "border": [20, 20, 20, 20]},
        "left-half": {"page": 0, "rect": [120, 0, 40, 40], "size": [80, 80]}}})");
}

#pragma once

// Where the large parts of a play screen lie. The board keeps to the middle of the window and the keyword card to its
// top; the indicator and the book are fitted into the space between them.
struct PlayLayout {
    static constexpr float kBoardSide = 10;
    static constexpr float kKeywordCardHeight = 3;
    // After a clear every mode's board stands here, 7 units square, and the clear popup is laid out around it.
    static constexpr float kClearedBoardY = 1.02f;

    // From the window's top edge down to the keyword card's, or to where the space above the board ends.
    float keywordCardTop;
    // The board's centre during play.
    float boardY;
    // The local heights of the board's parent during play and after a clear; 0 where it does not move.
    float playLift = 0, clearLift = 0;
    // The keyword card lies below the board instead.
    bool hasKeywordsBelow = false;
};

// Item buttons below the board.
inline constexpr PlayLayout kPopLayout{.keywordCardTop = 1.85f, .boardY = -1.8f, .playLift = -2, .clearLift = -0.33f};
// The keywords below the board, and item buttons below those.
inline constexpr PlayLayout kProLayout{.keywordCardTop = 1.8f, .boardY = 1.55f, .hasKeywordsBelow = true};
// A category plate at the top, item buttons beside the indicator, and the keywords below the board.
inline constexpr PlayLayout kClassicLayout{.keywordCardTop = 2.95f, .boardY = -0.35f, .hasKeywordsBelow = true};

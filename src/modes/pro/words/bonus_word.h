#pragma once

#include <optional>

#include "modes/pro/words/keyword.h"
#include "ui/coins/debt.h"

class CoinCounter;

namespace ProMode {

// A tile with a coin on it. The coin moves to the corner when a help opens the tile, and goes when the word is found.
class BonusWordLetter final : public KeywordLetterBase {
public:
    static constexpr char kTemplate[] = "PMBonusWordLetter";

    void Reset() override;
    void Release() override;

    Sequence PlayStartAnimation() override;
    Sequence AnimateOpenLetter(Color markingColor) override;
    Sequence AnimateOpenByHintItem() override;

    // The coin jumps, and flies over the gathering point to the target. `onComplete` runs exactly once, also when the
    // flight is cut short.
    Sequence GetCoin(Vec3 toPos, Vec3 mergePos, float delay, Action onComplete);

    Handle<Sprite> coinIcon;

private:
    // Its coin's own animation, without the tile's.
    Sequence MoveCoin();

    Scope coinMotion;
    std::optional<Debt> landing;
};

// A word that pays a coin for each tile, the first time that it is found in its level.
class BonusWord final : public KeywordBase {
public:
    static constexpr char kTemplate[] = "PMBonusWord";

    // Credits its coins at once, saving the store, and flies them to the counter. The caller stores the find first.
    Sequence PayInto(CoinCounter& coinCounter);

private:
    KeywordLetterBase& CreateLetter(SceneObject& parent) override;
};

}  // namespace ProMode

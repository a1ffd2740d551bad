#pragma once

#include "data/levels/level_data.h"
#include "play/words/coin_jar.h"
#include "play/words/hidden_word.h"
#include "play/words/keyword_page.h"
#include "play/words/word_board.h"
#include "play/words/word_rules.h"
#include "ui/paging/ui_scroll_page_manually.h"

// The list of words to find, on pages of nine: matches what was dragged, moves found words behind the unfound ones,
// uncovers hidden words and chooses whose turn it is for a hint.
class KeywordBoardBase : public Component, public IWordBoard, public IScrollPageManually {
public:
    using Entries = std::vector<Handle<KeywordBase>>;

    struct Traits {
        // Where it rests, and where it waits during the clear.
        float localPositionY, outPositionY;
        // Whether the board records a hidden word's first find and reports its stars, or leaves that to the game.
        bool collectsHiddenWords;
        // Raised around the stars of one hidden word.
        Event<>& starsBegan;
        Event<>& starsEnded;
    };

    const Traits& GetTraits() const { return traits; }

    void Load(const Data::Level& level, GameUtility::MODE mode) override;
    // Also ends all that is in flight.
    void ResetBoard() override;

    // In the order of their first slots, which decides a match and never changes.
    const Entries& Keywords() const { return keywords; }
    std::vector<Data::Keyword> Words() const override;
    const std::vector<Handle<KeywordPage>>& Pages() const { return keywordPages; }
    // These are null when there is no such entry.
    KeywordBase* GetKeyword(std::string_view keywordStr) const;
    HiddenWord* GetHiddenWord(int index) const;
    HiddenWordLetter* SlotOf(const Data::HiddenLetter& letter) const;

    // Marks the unfound entry with these letters as found. Null when there is none.
    KeywordBase* CheckKeyword(const std::string& markingWord, int packageIdx, int levelIdx, GameUtility::MODE mode);
    KeywordBase* CheckReverseKeyword(const std::string& markingWord, int packageIdx, int levelIdx,
                                     GameUtility::MODE mode);
    // Fills the entry's HiddenLetters. Their letterIdx counts no spaces, like the board's tiles.
    void CalculateHiddenLetter(KeywordBase& keyword);
    // A flying letter has arrived: opens its slot, and after the last one the whole word.
    void OpenHiddenLetter(const Data::HiddenLetter& letter);

    // The entries of saved finds; nothing as soon as one has none.
    std::optional<Entries> GetKeywords(const std::vector<std::string>& markedKeywords) const;
    // Restores a find without animation or stars.
    void RecoveryMarkedKeyword(const std::string& markedWord, KeywordBase& markedKeyword);
    void RestoreFind(size_t wordIndex) override {
        RecoveryMarkedKeyword(keywords.at(wordIndex)->Word().Letters(), *keywords[wordIndex]);
    }

    const FoundWords& Found() const override { return found; }
    const std::vector<std::string>& CheckedKeywords() const { return found.CheckedKeywords(); }
    bool IsClear() const { return found.IsClear(); }
    bool IsShowPraise() const { return found.IsShowPraise(); }
    int GetMarkingColorIndex() const { return found.GetMarkingColorIndex(); }

    KeywordBase* GetHintKeyword();
    bool IsRemainHintPoint() const;

    int StarLetterCount() const { return starLetterCount; }
    int CoinJarCount() const { return coinJar ? coinJar->Count() : 0; }
    // The card in the world.
    Rect CardBounds() const;

    Sequence PlayStartAnimation() override;
    Sequence AnimateGlowOnHiddenWords();
    Sequence SlidingOut() override;
    Sequence SlidingIn() override;

    int CurrentPageIndex() const { return currentPageIndex; }
    void OnChangedPage(UIScrollPageManually& pager, SceneObject& page, int pageIndex) override;
    void OnUpdatePage(UIScrollPageManually&, SceneObject&, int) override {}

    Handle<UIScrollPageManually> scrollPage;
    // May be absent.
    Handle<CoinJar> coinJar;
    Vec2 cardSize{};

protected:
    explicit KeywordBoardBase(Traits traits) : traits(traits) {}

private:
    void AddEntry(const WordSlot& slot);
    void PlaceStars();
    void UpdatePositions();
    void Mark(KeywordBase& entry, const std::string& letters, bool isImmediately);
    Tween OrganizeKeyword(KeywordBase& matched);
    void PlayStars(HiddenWord& word, int packageIdx, int levelIdx, GameUtility::MODE mode);
    void JumpStars(const HiddenWord::Slots& stars);
    void DropStarsIntoJar(const HiddenWord::Slots& stars);

    Traits traits;
    std::vector<Handle<KeywordPage>> keywordPages;
    Entries keywords;
    std::vector<Handle<HiddenWord>> hiddenWords;
    FoundWords found;
    HintRounds hintRounds;
    int starLetterCount = 0;
    // A bonus level that was cleared before pays nothing.
    bool isCleared = false;
    int currentPageIndex = 0;
    Tween reorganization;
    Sequence glow;
};
